/*
 * Runs the shop window: a frame with a title, a strip of tabs and one page per kind of item, made
 * on first use. The tab strip drives changeTab, which slides from the old page to the new. Cells
 * call buy, which raises an indicator and waits for the store to answer through the delegate
 * methods; iapSendInfo then credits the items. The popup withdraws itself from the store when it
 * is removed or destroyed.
 */
#include "screens/shop/shopPopup.h"

#include <algorithm>
#include <utility>

#include "_common/device/PlatformManager.h"
#include "engine/scene/Actions.h"
#include "screens/popups/uiIndicator.h"
#include "screens/shop/ShopCredit.h"
#include "screens/shop/panelShopTab.h"
#include "screens/shop/shopBodyBase.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/panel/woodPanel.h"
#include "ui_toolkit/scene/SceneParts.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 92;
constexpr float kFrameWidth = 600;
constexpr float kMaxFrameHeight = 840;
constexpr float kMargin = 12;
constexpr float kPageWidth = kFrameWidth - 2 * kMargin;
constexpr int kPageZ = 300;
constexpr float kMaxTitleWidth = 420;

}  // namespace

shopPopup* shopPopup::create(int tab) {
    return openPopup<shopPopup>(tab);
}

shopPopup::~shopPopup() {
    leaveStore();
}

bool shopPopup::init(int tab) {
    addBackdrop(kDimOpacity);
    Node* const frame = addFrame();
    // The frame must be complete by now, since adding the tabs selects the first one and so sets
    // the title.
    addTabs(frame, tab);
    popIn(frame);
    if (PlatformManager::getInstance()->isNetworkAvailable()) iapManager::getIns()->initProductInfo(this);
    return true;
}

Node* shopPopup::addFrame() {
    const UiContext& context = UiContext::current();
    // A visible height of 800 gives a frame of 780, and one of 1280 is capped at 840.
    const float height = std::min(context._sVisibleSize.height - 20, kMaxFrameHeight);
    woodPanel* const frame = add(woodPanel::create({kFrameWidth, height}, woodPanel::POPUP),
                                 context._sVisibleSize.center() + Point(0, context.getBannerHeight()), 1);
    // Standing on the frame's edge, wood this high would slip out from under its rim and off a low window.
    frame->getBoard()->setAnchor(anchor::kCenter);
    frame->getBoard()->setPosition(frame->getEdge()->position());
    _pTitle = frame->add(makeLabel("", {.size = 42, .color = palette::kBrown, .outline = 1}),
                         {kFrameWidth / 2, height - 30}, zorder::kContent);
    addCloseButton(frame, {kFrameWidth - 13, height});
    return frame;
}

void shopPopup::addTabs(Node* frame, int tab) {
    const float height = frame->height();
    frame->add(makeStrip({kPageWidth, 106}, 100), {kMargin, height - 173}, zorder::kContent);
    // The scroller has to exist before the tab strip gets its listener, because that call reaches
    // changeTab at once and puts a page into it. In a frame 840 high it spans from 36 to 666, just
    // below the strip at 667.
    _pScroller = frame->add(ScrollView::create({kPageWidth, height - 210}), {kMargin, 36}, zorder::kContent);
    // The pages move only when a tab changes; a drag must not shift them sideways.
    _pScroller->setTouchEnabled(false);
    frame->add(panelShopTab::create({kPageWidth, 100}), {kMargin, height - 170}, zorder::kContent)
        ->addTouchListener(static_cast<TSHOP_TYPE>(tab), std::bind_front(&shopPopup::changeTab, this));
}

// The type indexes the array, so TSHOP_NONE must be ruled out before the call.
shopBodyBase* shopPopup::getPage(TSHOP_TYPE type) {
    if (!_pages[type])
        _pages[type] = _pScroller->content()->add(shopBodyBase::create(type, _pScroller->size()), kPageZ);
    return _pages[type];
}

void shopPopup::changeTab(TSHOP_TYPE from, TSHOP_TYPE to) {
    if (from == to) return;
    _pTitle->setText(localized(_g_ShopLook[to].titleKey));
    shrinkToWidth(_pTitle, kMaxTitleWidth);
    if (_pTitle->text().empty()) return;

    // A quick second tap may interrupt a slide, whose closing call then never hides its page. The
    // loop below makes up for that: going from rewinds to hints and at once to points hides the
    // rewind page here.
    stopActions();
    getPage(to)->setPosition({});
    for (int type = 0; type < SHOP_TYPE_COUNT; ++type) {
        if (_pages[type]) _pages[type]->setVisible(type == from || type == to);
    }
    // The first selection has no page to slide away from, so its page simply stands at the origin.
    if (from == TSHOP_NONE) return;
    // The comparison gives the direction of the slide, following the order of the tabs.
    run({slidePages(getPage(from), getPage(to), {}, to > from),
         act::call([this, from] { finishedTabChanged(from); })});
}

void shopPopup::finishedTabChanged(TSHOP_TYPE left) {
    getPage(left)->setVisible(false);
}

void shopPopup::buy(int productIndex) {
    // The flag and the indicator are set before the store is asked, so an answer that came during
    // the call would still find something to end.
    _bPurchasing = true;
    uiIndicator::start(true);
    if (iapManager::getIns()->buyItem(productIndex, this)) return;
    // The store refused to start, so the indicator is taken down before the error is shown.
    endPurchase();
    iapManager::getIns()->showPurchaseError();
}

void shopPopup::iapSendInfo(int index, const std::string&, int, const std::string&) {
    endPurchase();
    creditShopProduct(index);
}

// The flag is cleared as it is read, so the indicator is stopped once per purchase even when
// several outcomes are reported, or when the popup closes after one.
void shopPopup::endPurchase() {
    if (std::exchange(_bPurchasing, false)) uiIndicator::stop();
}

void shopPopup::notifyDelegate() const {
    if (_pDelegate) _pDelegate->shopValueChanged();
}

void shopPopup::onClose() {
    // The back key gets past the indicator, which nobody would be left to stop.
    endPurchase();
    notifyDelegate();
    // The callback is moved out before it runs, so closing again from within it cannot call it
    // twice. The delegate is dropped only after it has been notified above.
    if (const auto closed = std::exchange(_fnCloseCallback, {})) closed();
    _pDelegate = nullptr;
    popupBase::onClose();
}

void shopPopup::onRemoved() {
    leaveStore();
    LiveInstance::onRemoved();
}

// Both initProductInfo and buyItem hand this popup to the store, which must not call it once it is
// gone. The destructor repeats the step for a popup that goes without onRemoved, and a store that
// does not exist is skipped.
void shopPopup::leaveStore() {
    if (iapManager* const store = iapManager::peekInstance()) store->clearDelegate(this);
}
