/*
 * Shows the avatars in a list under a header with the player's points, and handles choosing and
 * buying. The popup is the list's data source and its touch delegate: it supplies reusable rows,
 * and asks the touched row which picture lies at the point. An owned picture is chosen directly; a
 * locked one must first pass through `buy`, which checks the points and records the avatar.
 * `choose` then updates the profile, the list, the opener and the server in turn.
 */
#include "screens/avatars/avataPopup.h"

#include <cstdlib>

#include "game/GameManager.h"
#include "online/api/commonSvrMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/avatars/avataCell.h"
#include "screens/avatars/avataMgr.h"
#include "screens/avatars/avataPopupDelegate.h"
#include "screens/shop/shopPopup.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/display/spCoin.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/list/ListViewEx.h"
#include "ui_toolkit/panel/edgeBackBoard.h"
#include "ui_toolkit/popup/alertBox.h"

using namespace engine;

namespace {
constexpr int kDimOpacity = 92;
constexpr float kPanelWidth = 600;
constexpr float kMaxTitleWidth = 440;
constexpr float kCloseDelay = 0.01f;
}  // namespace

avataPopup* avataPopup::create() {
    return openPopup<avataPopup>();
}

bool avataPopup::init() {
    addBackdrop(kDimOpacity);
    const Size visible = gameManager()._sVisibleSize;
    Node* const panel = add(edgeBackBoard::create({kPanelWidth, visible.height - 60}),
                            visible.center() + Point(0, gameManager().getBannerHeight()), 1);
    addHeader(panel);
    addList(panel);
    popIn(panel);
    return true;
}

void avataPopup::addHeader(Node* panel) {
    const float top = panel->height();
    _pCoin =
        panel->place(spCoin::create(static_cast<int>(gameManager().itemPoint)),
                     {.at = {20, top - 20}, .z = zorder::kContent, .anchor = anchor::kTopLeft, .scale = 0.6});
    // Overlaps the point display at the panel's top left, so a tap on the points leads to the
    // shop.
    placeButton(panel, spriteButton::create(Size(160, 80)),
                {.at = {10, top - 10}, .z = zorder::kContent, .anchor = anchor::kTopLeft},
                [this] { openShop(); });
    shrinkToWidth(
        panel->add(makeLabel(localized("Select_Avata"), {.size = 46, .color = palette::kBrown, .outline = 1}),
                   {kPanelWidth / 2, top - 86}, zorder::kContent),
        kMaxTitleWidth);
    addCloseButton(panel, {kPanelWidth - 13, top - 15});
}

void avataPopup::addList(Node* panel) {
    _pList =
        panel->add(ListViewEx::create(panel->size() - Size(24, 140), this, this), {12, 18}, zorder::kContent);
    _pList->reloadData();
    if (const std::string& chosen = myPlayerInfo().customImgUrl; !chosen.empty()) {
        _pList->scrollCenterAtItem(std::atoi(chosen.c_str()) / avataCell::SLOT_COUNT, 0, false);
    }
}

void avataPopup::onClose() {
    // The shop can be opened in the moment by which closing is delayed, and then outlives this popup.
    if (shopPopup::_this && shopPopup::_this->_pDelegate == this) shopPopup::_this->_pDelegate = nullptr;
    // The opener is told on each close, even when the picture is the same, so its handler has to
    // tolerate a notice without a change.
    if (_pDelegate) _pDelegate->avataChanged();
    popupBase::onClose();
}

void avataPopup::openShop() {
    shopPopup* const shop = shopPopup::create(TSHOP_POINT);
    shop->_pDelegate = this;
    // Refreshes the displayed points once the shop closes. The callback is guarded because the
    // shop may still be open when this popup is gone.
    shop->_fnCloseCallback = guard([this] { shopValueChanged(); });
}

void avataPopup::shopValueChanged() {
    _pCoin->change(static_cast<int>(gameManager().itemPoint));
}

int avataPopup::numberOfCellsInTableView(ListViewEx*) {
    // One row for the platform picture plus 57 / 3 = 19 rows of avatars, 20 in all. The division
    // drops a remainder, so `AVATA_COUNT` has to stay a multiple of `SLOT_COUNT`, or the last
    // avatars would have no row.
    return 1 + avataMgr::AVATA_COUNT / avataCell::SLOT_COUNT;
}

Size avataPopup::cellSizeForTable(ListViewEx* list) {
    return {list->width(), avataCell::HEIGHT};
}

ListExItem* avataPopup::tableCellAtIndex(ListViewEx* list, int index) {
    avataCell* const cell = list->dequeueOrCreate<avataCell>(list->width());
    // A dequeued row still shows the avatars of its earlier position, so it is filled anew each
    // time.
    cell->resetData(index);
    return cell;
}

void avataPopup::tableCellTouched(ListViewEx*, ListExItem* cell, Point point) {
    // The cast relies on `tableCellAtIndex` supplying nothing but `avataCell` rows.
    const std::optional<int> number = static_cast<avataCell*>(cell)->getNumberAt(point);
    if (!number) return;
    if (*number == avataCell::PLATFORM_PICTURE || avataMgr::getInstance()->isOwned(*number)) {
        playFx(FX_CLICK);
    } else if (!buy(*number)) {
        // Without a purchase the current choice stays as it is; `buy` has already put up its
        // question or error.
        return;
    }
    choose(avataCell::getCustomImgUrl(*number));
}

bool avataPopup::buy(int number) {
    GameManager& game = gameManager();
    // Exactly 3000 points are enough and leave 0; with 2999 the player is offered the shop
    // instead. A visit to the shop does not resume the purchase, so the avatar has to be tapped
    // again.
    if (game.itemPoint < avataMgr::PRICE) {
        alertBox* const question = alertBox::create(localized("MSG_OPEN_AVATA_NOT"));
        question->addBtn(alertBox::BTN_NO, [] {});
        question->addBtn(alertBox::BTN_YES, guard([this] { openShop(); }));
        return false;
    }
    // The avatar is saved first, so that no interruption can take the points and give nothing.
    if (!avataMgr::getInstance()->acquire(number)) {
        showAlert(localized("Error! Please try again later."));
        return false;
    }
    // Reached only after the avatar is saved, so a failed save costs no points.
    game.itemPoint -= avataMgr::PRICE;
    game.saveAllData();
    shopValueChanged();
    playFx(FX_ITEM);
    return true;
}

// Takes the profile's form of a picture: the number as text, or an empty text for the platform
// picture. A tap on the picture already in use changes nothing and closes the popup.
void avataPopup::choose(const std::string& customImgUrl) {
    PLAYER_INFO& player = myPlayerInfo();
    // Closing is put off for a moment, so the list's touch handler, from which this is called, can
    // return first.
    if (player.customImgUrl == customImgUrl)
        return after(
            kCloseDelay, [this] { onClose(); }, "close");

    // Has to precede the reload, because the rows read the profile to place the check mark. The
    // reload also removes the price from an avatar just bought.
    player.customImgUrl = customImgUrl;
    zumbraCommonSvrMgr::getInstance()->userInfo.save();
    _pList->reloadData();
    if (_pDelegate) _pDelegate->avataChanged();
    commonSvrMgr::getInstance()->changeAvata(gameManager().UUID, player);
}
