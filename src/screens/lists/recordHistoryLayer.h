#pragma once

#include "screens/lists/listSceneLayer.h"
#include "ui_toolkit/LiveInstance.h"

/// The stored games of the menu's tab, newest first.
class recordHistoryLayer : public LiveInstance<recordHistoryLayer, listSceneLayer> {
public:
    /// With `restore`, the list stands where it stood when a replay was started from it.
    static engine::Scene* createScene(bool restore);
    static recordHistoryLayer* create();
    bool init() override;

    void saveScrollPos() const;
    void reposition();
    /// Forgets the saved position.
    static void setScrollMaxPos() { _fScrollPosY = NO_SCROLL_POS; }

    int numberOfCellsInTableView(ListViewEx* list) override;
    ListExItem* tableCellAtIndex(ListViewEx* list, int index) override;

private:
    static constexpr float NO_SCROLL_POS = 1e9f;

    static inline float _fScrollPosY = 0;
};
