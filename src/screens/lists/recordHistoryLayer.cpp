/*
 * Lists the games stored on the device, with no request to a server. The scroll position is
 * static, so it survives the layer: a replay saves it on leaving, and `createScene` can put it
 * back into the new list.
 */
#include "screens/lists/recordHistoryLayer.h"

#include "game/GameManager.h"
#include "game/data/moreDataMgr.h"
#include "screens/lists/recordCell.h"
#include "ui_toolkit/list/ListViewEx.h"

engine::Scene* recordHistoryLayer::createScene(bool restore) {
    recordHistoryLayer* const layer = create();
    // `create` has already built the list, which `reposition` needs. The marker value means that
    // no position is to be restored.
    if (restore && _fScrollPosY != NO_SCROLL_POS) layer->reposition();
    return engine::Scene::holding(layer, "recordHistoryLayer");
}

recordHistoryLayer* recordHistoryLayer::create() {
    return engine::create<recordHistoryLayer>();
}

bool recordHistoryLayer::init() {
    gameManager()._bShowOrderNum = false;
    build("BTN_TEXT_RECORD", recordCell::HEIGHT);
    // No loading step follows that could do this, so the notice is brought up to date here.
    refreshEmptyNotice();
    return true;
}

void recordHistoryLayer::saveScrollPos() const {
    _fScrollPosY = getList()->getContentOffset().y;
}

void recordHistoryLayer::reposition() {
    getList()->setContentOffset({0, _fScrollPosY});
}

int recordHistoryLayer::numberOfCellsInTableView(ListViewEx*) {
    return static_cast<int>(moreDataMgr::getInstance()->getGiboList().size());
}

ListExItem* recordHistoryLayer::tableCellAtIndex(ListViewEx* list, int index) {
    recordCell* const cell = list->dequeueOrCreate<recordCell>(list->width());
    cell->resetData(index);
    return cell;
}
