/*
 * Shows one row of the shop table and carries out a tap on its button. Rows are reused, so
 * resetData sets the type and index first and then switches between a paid layer and a video layer
 * that both exist from init. A video row keeps polling whether a video can be shown, and a paid
 * row stops that poll. A tap either asks the open shop to buy the product or plays a video and
 * credits its reward.
 */
#include "screens/shop/shopCell.h"

#include "_common/text/NumberText.h"
#include "online/services/firebaseManager.h"
#include "screens/shop/ShopCredit.h"
#include "screens/shop/shopBuyButton.h"
#include "screens/shop/shopPopup.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/woodPanel.h"
#include "ui_toolkit/popup/alertBox.h"

using namespace engine;

namespace {

constexpr Color kMainTextColor{40, 30, 20};
constexpr Color kSmallTextColor{92, 64, 20};
constexpr float kTextX = 114;
constexpr float kMainTextScale = 0.7f;
constexpr float kMaxMainTextWidth = 290;
constexpr float kLongMainTextWidth = 203;
constexpr float kSubTextSize = 22;
constexpr float kMaxSubTextHeight = 60;
constexpr int kShadePerRow = 10;
constexpr const char* kVideoPoll = "video";
constexpr float kVideoPollSeconds = 0.5f;

LabelEx* addText(Node* layer, float y, const LabelLook& look) {
    return layer->place(makeLabel("", look), {.at = {kTextX, y}, .anchor = anchor::kLeft});
}

}  // namespace

shopCell* shopCell::create(float width) {
    return engine::create<shopCell>(width);
}

bool shopCell::init(float width) {
    addFrame({width, HEIGHT});
    _pIcon = add(Sprite::create(), {64, HEIGHT / 2}, zorder::kContent);

    _pPaidLayer = add(Node::create(size()), zorder::kContent);
    _pCount = addText(_pPaidLayer, 78, {.size = 48, .color = palette::kBrown, .outline = 2});
    _pBonus = addText(_pPaidLayer, 40, {.size = 26, .color = kSmallTextColor});

    _pVideoLayer = add(Node::create(size()), zorder::kContent);
    _pMainText = addText(_pVideoLayer, 94, {.size = 40, .color = kMainTextColor});
    // The wrapping width leaves room for the icon and the button: a row 576 wide gives the text
    // 296.
    _pSubText =
        addText(_pVideoLayer, 52,
                {.size = kSubTextSize, .color = kSmallTextColor, .width = width - 280, .align = Align::Left});

    _pBuyButton =
        placeButton(this, shopBuyButton::create(),
                    {.at = {width - 14, HEIGHT / 2}, .z = zorder::kRaised, .anchor = anchor::kRight},
                    withClick([this] { onClick(); }));
    return true;
}

// The type and index must be set before getOffer is called, as it looks the offer up by them.
void shopCell::resetData(TSHOP_TYPE type, int row) {
    _nType = type;
    setIdx(row);
    // Each row is a little darker than the one above: with white at 255, the three rows get 255,
    // 245 and 235.
    const int grey = kWhite.r - kShadePerRow * row;
    getFrame()->getBoard()->setColor({grey, grey, grey});
    _pIcon->setFrame(_g_ShopLook[type].icon);
    _pIcon->setScale(_g_ShopLook[type].rowIconScale);

    const bool video = getOffer().isVideo();
    _pVideoLayer->setVisible(video);
    _pPaidLayer->setVisible(!video);
    if (video) {
        showVideoOffer();
    } else {
        showPaidOffer();
    }
}

void shopCell::showVideoOffer() {
    _pMainText->setText(localized(FORMAT_STR64("SHOP_ADS_MSG_MAIN_%d", _nType), getOffer().count));
    // A text 400 wide takes 280 at scale 0.7 and fits within 290, while one 500 wide would take
    // 350 and is scaled to 203 / 500 = 0.406.
    const bool fits = _pMainText->width() * kMainTextScale <= kMaxMainTextWidth;
    _pMainText->setScale(fits ? kMainTextScale : kLongMainTextWidth / _pMainText->width());
    // The font size is restored first, because shrinking it for an earlier offer would otherwise
    // carry over to this one.
    _pSubText->setFontSize(UiContext::current().getFontSize(kSubTextSize));
    _pSubText->setText(localized(FORMAT_STR64("SHOP_ADS_MSG_SUB_%d", _nType)));
    shrinkFontBelowHeight(_pSubText, kMaxSubTextHeight, 1);
    chkAvaiableAds();
}

void shopCell::showPaidOffer() {
    const SSHOP_ITEM& offer = getOffer();
    // The row may have shown a video offer before, whose poll must not go on to change the button
    // of a paid one.
    cancelTimer(kVideoPoll);
    _pCount->setText("x " + INT2COMMASTR(offer.count));
    _pBonus->setText(FORMAT_STR64("%s +%d%%", localized("Bonus"), offer.bonusPercent));
    // An offer without a bonus hides the label, which would otherwise read +0%.
    _pBonus->setVisible(offer.bonusPercent >= 1);
    _pBuyButton->setPriceString(iapManager::getIns()->getIapPriceStrig(offer.productIndex));
}

// Updates the button and schedules itself again after half a second, so the button follows the
// supply of videos. On a paid offer it returns without scheduling, which ends the chain. The timer
// has a name so that showPaidOffer can cancel it.
void shopCell::chkAvaiableAds() {
    if (!getOffer().isVideo()) return;
    _pBuyButton->setOn(firebaseManager::getInstance()->isAvaivableShowVideo(0));
    after(
        kVideoPollSeconds, [this] { chkAvaiableAds(); }, kVideoPoll);
}

void shopCell::onClick() {
    if (!requireNetwork()) return;
    if (getOffer().isVideo()) {
        playVideo();
    } else if (shopPopup::_this) {
        shopPopup::_this->buy(getOffer().productIndex);
    }
}

// The reward is credited only if the video reports one, and without using the cell. Only the
// refresh of the button needs the cell, so that part is wrapped by guard.
void shopCell::playVideo() {
    // The offer is copied: when the video ends, this row may show another one, or be gone.
    firebaseManager::getInstance()->showVideoAds(
        [offer = getOffer(), checkButton = guard([this] { chkAvaiableAds(); })](bool rewarded) mutable {
            if (!rewarded) return;
            creditShopItem(offer);
            checkButton();
        });
    // The state is checked at once, as starting a video may change whether another can be shown.
    chkAvaiableAds();
}
