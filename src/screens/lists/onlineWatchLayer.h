#pragma once

#include "screens/lists/listSceneLayer.h"
#include "ui_toolkit/LiveInstance.h"

/// The online games that were running when the screen opened.
class onlineWatchLayer : public LiveInstance<onlineWatchLayer, listSceneLayer> {
public:
    static engine::Scene* createScene();
    static onlineWatchLayer* create();
    bool init() override;

    void dataLoad();

    int numberOfCellsInTableView(ListViewEx* list) override;
    ListExItem* tableCellAtIndex(ListViewEx* list, int index) override;
};
