#pragma once

#include "screens/lists/listSceneLayer.h"
#include "ui_toolkit/LiveInstance.h"

class rankCell;

/// The server's ranking, fetched page by page, under the player's own standing.
class rankLayer : public LiveInstance<rankLayer, listSceneLayer> {
public:
    static engine::Scene* createScene();
    static rankLayer* create();
    bool init() override;

    void resetMyInfo();
    /// Fetches the page after the rows that are there.
    void dataLoad();

    int numberOfCellsInTableView(ListViewEx* list) override;
    ListExItem* tableCellAtIndex(ListViewEx* list, int index) override;
    using ListViewExDelegate::tableCellTouched;
    void tableCellTouched(ListViewEx* list, ListExItem* cell) override;

private:
    rankCell* _pMyCell = nullptr;
};
