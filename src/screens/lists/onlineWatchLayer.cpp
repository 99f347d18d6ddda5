/*
 * Opens the list of running games and asks the server for it once, from `init`. The games live in
 * commonSvrMgr, and the list reads their number and contents from there.
 */
#include "screens/lists/onlineWatchLayer.h"

#include "game/GameManager.h"
#include "online/api/commonSvrMgr.h"
#include "screens/lists/onlineWatchCell.h"
#include "ui_toolkit/list/ListViewEx.h"

engine::Scene* onlineWatchLayer::createScene() {
    return engine::Scene::holding(create(), "onlineWatchLayer");
}

onlineWatchLayer* onlineWatchLayer::create() {
    return engine::create<onlineWatchLayer>();
}

bool onlineWatchLayer::init() {
    gameManager()._bShowOrderNum = false;
    build("BTN_TEXT_WATCH", onlineWatchCell::HEIGHT);
    dataLoad();
    return true;
}

void onlineWatchLayer::dataLoad() {
    // `beginLoading` reloads the list before it calls this lambda, so the scroll to row 0 works on
    // the new rows. It also drops the answer once the screen is gone, which the captured `this`
    // relies on.
    commonSvrMgr::getInstance()->getOnlineGameList(
        beginLoading([this] { getList()->scrollAtItem(0, 0, false); }));
    // The request has emptied the list of games, whose rows must not stay behind.
    getList()->reloadData();
}

int onlineWatchLayer::numberOfCellsInTableView(ListViewEx*) {
    return static_cast<int>(commonSvrMgr::getInstance()->_vecOnlineGame.size());
}

ListExItem* onlineWatchLayer::tableCellAtIndex(ListViewEx* list, int index) {
    onlineWatchCell* const cell = list->dequeueOrCreate<onlineWatchCell>(list->width());
    // A dequeued cell still shows its former game, so it must be filled whether it is new or
    // reused.
    cell->resetData(index);
    return cell;
}
