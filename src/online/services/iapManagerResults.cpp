// The store's results: crediting them, and telling the player and the delegate.

#include <utility>

#include "_common/device/PlatformManager.h"
#include "_common/localization/LocalizeManager.h"
#include "_common/messaging/BroadcastMessageManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/SystemMessage.h"
#include "online/services/iapManager.h"
#include "screens/popups/uiIndicator.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

namespace {

void hideTouchBlocker() {
    if (_baseSceneLayer* const layer = _baseSceneLayer::_pCurBaseSceneLayer) layer->hideNoTouch();
    // The shop's indicator would lie over the message, and keep it from being answered.
    uiIndicator::stop();
}

/// The text of a key. A product's own message may be a text already.
std::string textOf(const std::string& key) {
    // A text without a table entry is returned unchanged, which lets callers pass either a key or
    // a finished sentence.
    return LocalizeManager::getInstance()->hasString(key) ? localized(key) : key;
}

}  // namespace

// Success needs both the flag and an id; a success with an empty id is handled as a failure. The
// bus message is posted first, then the product is credited, and the player's message and the
// delegate's notice come last.
void iapManager::purchaseFinished(const std::string& productId, const std::string& orderId, bool ok) {
    const bool bought = ok && !productId.empty();
    BroadcastMessageManager::getInstance()->postMessage(bought ? MSG_IAP_PURCHASED : MSG_IAP_FAILED,
                                                        {{"productID", productId}});
    if (!bought) return showPurchaseError();

    addBuyItem(productId, orderId);
    if (isVisiblePurchaseMessage(productId.c_str())) {
        const std::string message = getPurchaseMessage(productId);
        announce(message.empty() ? "Thank you! for your purchase." : message, &iapManager::buyIAPSucc);
    } else {
        // `announce` would have removed the touch blocker; with the message hidden it has to be
        // done here, or the scene would stay blocked.
        hideTouchBlocker();
        buyIAPSucc();
    }
}

// Still tries to credit the product. One that is not consumable and is missing from the local
// record is credited now, while one already recorded there gets just the message.
void iapManager::purchaseAlreadyOwned(const std::string& productId, const std::string& orderId) {
    if (productId.empty()) return;
    addBuyItem(productId, orderId);
    announce("Already Owned. Thank you!", &iapManager::buyIAPSucc);
}

void iapManager::purchaseCancelled() {
    BroadcastMessageManager::getInstance()->postMessage(MSG_IAP_FAILED);
    buyIAPError();
}

void iapManager::showPurchaseError() {
    announce("Error! Please try again later.", &iapManager::buyIAPError);
}

void iapManager::addBuyItem(const std::string& productId, const std::string& orderId) {
    const int index = getIapIndex(productId);
    // Stops for an unknown id, whose index is -1, and for a repeated product that is not
    // consumable, so neither is credited.
    if (!takeOwnership(index)) return;
    // The delegate takes precedence and is called at once, unlike the outcome notices, which wait
    // for a later turn of the main loop. The standing receiver gets its turn only when no delegate
    // is set.
    if (_pDelegate) {
        _pDelegate->iapSendInfo(index, getIapId2(index), getIapPriceWon(index),
                                orderId.empty() ? "EMPTY" : orderId);
    } else if (_fnStandingReceiver) {
        _fnStandingReceiver(index);
    }
}

// Ownership is recorded and the product listed, but nobody is asked to credit it, so the result is
// dropped on purpose.
void iapManager::addRestoreItem(const std::string& productId) {
    takeOwnership(getIapIndex(productId));
}

void iapManager::restoreComplete(int result) {
    // Clears the flag while testing it, so a second result for the same restore does nothing.
    if (!std::exchange(_bRestoring, false)) return;
    const bool restored = result >= 1;
    const Outcome outcome = restored ? &iapManager::buyIAPSucc : &iapManager::buyIAPError;
    if (!_bRestoreAlert) return (this->*outcome)();
    announce(restored ? "Restored" : "There is no record of your purchase.", outcome);
}

// Shows a text and then runs the outcome. If `showAlert` accepts the text, the outcome is left to
// its callback; if it returns false, the system message is shown instead and the outcome runs
// straight away. Returning early keeps it from running twice.
void iapManager::announce(const std::string& textKey, Outcome outcome) {
    hideTouchBlocker();
    const std::string text = textOf(textKey);
    if (PlatformManager::getInstance()->showAlert(text, _lifetime.guard(std::bind_front(outcome, this))))
        return;
    engine::showSystemMessage(textOf("DEF_APP_TITLE"), text);
    (this->*outcome)();
}

void iapManager::tellDelegate(void (iapManagerDelegate::*notice)()) {
    engine::runOnMainThread(_lifetime.guard([this, notice] {
        // The delegate is read when the task runs, not when it is queued. One cleared in between
        // is not called, and one set in between receives the notice.
        if (_pDelegate) (_pDelegate->*notice)();
    }));
}
