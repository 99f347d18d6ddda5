/*
 * Shows one stored game and starts its replay. The rows run opposite to the storage, so
 * `resetData` turns the row into an index of the records and hands that index to the preview
 * button. `replay` passes it on through the game manager.
 */
#include "screens/lists/recordCell.h"

#include "game/GameManager.h"
#include "game/board/spDol.h"
#include "game/data/moreDataMgr.h"
#include "game/panels/panelUser.h"
#include "screens/lists/recordHistoryLayer.h"

using namespace engine;

namespace {

constexpr float kDolScale = 0.4f;
constexpr float kRecordPreviewHeight = 170;
constexpr float kNameWidth = 330;
constexpr int kPanelZ = 200;
constexpr int kLockZ = 400;

void replay(int giboIdx) {
    // The position must be saved while the list is still there, as starting the game leaves this
    // screen. Without a living layer there is nothing to save.
    if (recordHistoryLayer::_this) recordHistoryLayer::_this->saveScrollPos();
    gameManager()._nGiboIdx = giboIdx;
    gameManager().startGame(TGAME_VIEW);
}

}  // namespace

recordCell* recordCell::create(float width) {
    return engine::create<recordCell>(width);
}

bool recordCell::init(float width) {
    addFrame({width, HEIGHT});
    _pPanel = add(panelUser::create(panelUser::PANEL_MY_INFO), center() - Point(24, 0), kPanelZ);
    _pPanel->setNameWidth(kNameWidth);
    _pDol = add(spDol::create(KIVO::DOL_BLACK), {width - 166, 40}, kPanelZ);
    _pLock = place(Sprite::create("btn_lock"), {.at = {width - 30, 128}, .z = kLockZ, .scale = 0.5});
    return true;
}

void recordCell::resetData(int row) {
    setIdx(row);
    const moreDataMgr::GiboList& records = moreDataMgr::getInstance()->getGiboList();
    // The newest game is at the end of the records: with 10 of them, row 0 gives index 9 and row 9
    // gives index 0.
    const int giboIdx = static_cast<int>(records.size()) - 1 - row;
    const SGIBO_RECORD& record = records.at(giboIdx);

    _pLock->setVisible(record.lk);
    _pPanel->resetData(record);
    _pDol->change(record.mb ? KIVO::DOL_BLACK : KIVO::DOL_WHITE);
    _pDol->setScale(kDolScale);
    showPreviewButton(kRecordPreviewHeight, record.od, [giboIdx] { replay(giboIdx); });
}
