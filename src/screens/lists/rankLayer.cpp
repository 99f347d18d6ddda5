/*
 * Shows the ranking under a fixed row with the player's own standing. The rows fetched so far
 * collect in commonSvrMgr, and their number serves both as the start of the next request and as
 * the index of the "More..." row. `init` empties that store and loads the first page; a touch on
 * "More..." loads the next.
 */
#include "screens/lists/rankLayer.h"

#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "online/api/commonSvrMgr.h"
#include "screens/lists/rankCell.h"
#include "screens/menu/panelMainTitle.h"
#include "ui_toolkit/Palette.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/list/ListViewEx.h"

using namespace engine;

namespace {

constexpr float kBarStretch = 1.6f;
constexpr float kBarOverhang = 40;
constexpr int kMyCellZ = 200;

int fetchedRows() {
    return static_cast<int>(commonSvrMgr::getInstance()->_vecRankUser.size());
}

}  // namespace

Scene* rankLayer::createScene() {
    return Scene::holding(create(), "rankLayer");
}

rankLayer* rankLayer::create() {
    return engine::create<rankLayer>();
}

bool rankLayer::init() {
    // The manager outlives this screen, so rows of an earlier visit must go before the list is
    // built and before `dataLoad` counts them.
    commonSvrMgr::getInstance()->_vecRankUser.clear();
    commonSvrMgr::getInstance()->_bMoreRank = false;

    const float underTitle = getTop() - panelMainTitle::HEIGHT;
    Sprite* const bar = place(Sprite::create("btn_back_wood2"), {.at = {width() / 2, underTitle - 8},
                                                                 .z = zorder::kContent,
                                                                 .anchor = anchor::kTop,
                                                                 .color = palette::kRedWood});
    // Widens the bar to 40 more than the screen, so that it sticks out by 20 at both sides.
    bar->setScale({(width() + kBarOverhang) / bar->width(), kBarStretch});
    _pMyCell = add(rankCell::create(width(), true), {0, underTitle - 6 - rankCell::HEIGHT}, kMyCellZ);
    // The list has to begin below the stretched bar: a picture 100 high takes up 160.
    build("TITLE_TEXT_RANK", rankCell::HEIGHT, kBarStretch * bar->height());

    resetMyInfo();
    dataLoad();
    return true;
}

void rankLayer::resetMyInfo() {
    _pMyCell->resetMyData();
}

void rankLayer::dataLoad() {
    // The number of rows already there is the offset: none at first, 50 after 50 rows.
    commonSvrMgr::getInstance()->getRankList(gameManager().UUID, fetchedRows(),
                                             beginLoading([this] { resetMyInfo(); }));
}

int rankLayer::numberOfCellsInTableView(ListViewEx*) {
    // One row is added for "More..." while the server has further pages: 50 users then make 51
    // rows.
    return fetchedRows() + (commonSvrMgr::getInstance()->_bMoreRank ? 1 : 0);
}

ListExItem* rankLayer::tableCellAtIndex(ListViewEx* list, int index) {
    rankCell* const cell = list->dequeueOrCreate<rankCell>(list->width(), false);
    cell->resetData(index);
    return cell;
}

void rankLayer::tableCellTouched(ListViewEx*, ListExItem* cell) {
    // Just the "More..." row has an index past the fetched users; touches on players do nothing.
    // The screen is blocked while loading, so a second touch cannot ask for the same page.
    if (cell->getIdx() >= fetchedRows()) dataLoad();
}
