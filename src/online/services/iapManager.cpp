// The product table, and the requests to the store.

#include "online/services/iapManager.h"

#include <algorithm>
#include <utility>

#include "_common/AppSettings.h"
#include "_common/json/JsonRead.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "_common/text/StrUtil.h"
#include "_common/time/TimeText.h"
#include "engine/core/Jni.h"

using engine::jni::callStatic;

namespace {

// Holds the ids of bought products that are not consumable, each followed by the separator, such
// as "a|b|". An id that contained the separator would come back as two ids.
constexpr const char* kOwnedKey = "iap.buy.info.new";
constexpr char kOwnedSeparator = '|';
// Used just for the fallback price text: 3300 won is shown as "$3.30".
constexpr double kWonPerDollar = 1000;
constexpr int kStatePurchased = 0;
constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

iapManager::iapManager() {
    const std::string stored = ZumbraUserDefaultManager::getStringForKey(kOwnedKey, "");
    for (const std::string& id : StrUtil::componentsSeparatedByString(stored, kOwnedSeparator)) {
        // The saved text ends with a separator, so splitting it can yield an empty piece, which
        // must not count as an owned id.
        if (!id.empty()) _setOwned.insert(id);
    }
}

// The position in the table becomes the product's index, so the order of these calls matters.
// Products have to be registered before the first `initProductInfo`, because the table is handed
// to the billing class once. The id must not be null, as it is turned into a string here.
void iapManager::addIapInfo(const char* productId, bool consumable, int priceWon) {
    _vecProduct.push_back({productId, StrUtil::ReplaceString(productId, ".", "_"), consumable, priceWon});
}

void iapManager::initProductInfo(iapManagerDelegate* delegate) {
    _pDelegate = delegate;
    startBilling();
}

void iapManager::clearDelegate(iapManagerDelegate* delegate) {
    if (!delegate || delegate == _pDelegate) _pDelegate = nullptr;
}

void iapManager::startBilling() {
    // The flag is set before anything is sent, so each later purchase or restore can pass through
    // here without registering the products again.
    if (std::exchange(_bBillingStarted, true)) return;
    callStatic(kBillingClass, "setBillingKey", AppSettings::get().billingKey);
    for (const S_IAP_INFO& product : _vecProduct) {
        callStatic(kBillingClass, "addIAPInfo", product.productId, product.consumable);
    }
    callStatic(kBillingClass, "updatePriceInfoIAP");
}

// Returns a reference: into the table for a known index, otherwise to a static empty entry that
// outlives the call. A reference into the table may dangle after another `addIapInfo`, since the
// vector can move its elements.
const S_IAP_INFO& iapManager::productAt(int index) const {
    static const S_IAP_INFO kNoProduct;
    return isProduct(index) ? _vecProduct[index] : kNoProduct;
}

int iapManager::getIapIndex(const std::string& productId) const {
    // If an id was registered twice, the first entry is the one found.
    const auto found = std::ranges::find(_vecProduct, productId, &S_IAP_INFO::productId);
    return found == _vecProduct.end() ? -1 : static_cast<int>(found - _vecProduct.begin());
}

std::string iapManager::getIapPriceStrig(int index) const {
    if (!isProduct(index)) return {};
    const std::string price =
        callStatic<std::string>(kBillingClass, "getPriceIAP", getIapId(index)).value_or("");
    return price.empty() ? StrUtil::format("$%.2f", getIapPriceWon(index) / kWonPerDollar) : price;
}

// The outputs are reset first, so they hold defined values on every path. The result says only
// that the store gave an answer: text that cannot be parsed still returns true, with `purchased`
// false and an empty date.
bool iapManager::getIapPurchasedInfo(int index, bool& purchased, bool& autoRenewing,
                                     std::string& date) const {
    purchased = autoRenewing = false;
    date.clear();
    if (!isProduct(index)) return false;
    const auto text = callStatic<std::string>(kBillingClass, "getPurchaseJsonIAP", getIapId(index));
    if (JsonDocument record; text && parseJson(*text, record)) {
        // Purchased is state 0, so the default for a record without a state has to be another
        // number, here -1.
        purchased = getJsonInt32Value(record, "purchaseState", -1) == kStatePurchased;
        autoRenewing = getJsonBoolValue(record, "autoRenewing", true);
        date = __getDateTimeStr(getJsonInt64Value(record, "purchaseTime") / kMillisecondsPerSecond);
    }
    return text.has_value();
}

bool iapManager::buyItem(int index, iapManagerDelegate* delegate) {
    if (!isProduct(index)) return false;
    initProductInfo(delegate);
    // Empties the list before the request, so that `getTransactions` reports this purchase and not
    // the one before.
    _vecTransaction.clear();
    return callStatic(kBillingClass, "buyPurchaseIAP", getIapId(index));
}

bool iapManager::restore(iapManagerDelegate* delegate, bool alert) {
    if (_vecProduct.empty()) return false;
    initProductInfo(delegate);
    _bRestoreAlert = alert;
    _vecTransaction.clear();
    // Remembers whether a restore is under way; `restoreComplete` ignores a result that arrives
    // while this is false.
    _bRestoring = callStatic(kBillingClass, "restorePurchaseIAP");
    return _bRestoring;
}

// Decides whether a reported product is to be credited. A consumable one passes each time; any
// other passes once, when its id first enters the owned set. The index is listed before that
// check, so a product owned already still appears in `getTransactions`.
bool iapManager::takeOwnership(int index) {
    if (!isProduct(index)) return false;
    _vecTransaction.push_back(index);
    if (getIapConsume(index)) return true;
    if (!_setOwned.insert(getIapId(index)).second) return false;

    std::string stored;
    // The whole set is written out again, not just the new id, because the setting is one single
    // text.
    for (const std::string& id : _setOwned) stored += id + kOwnedSeparator;
    ZumbraUserDefaultManager::setStringForKey(kOwnedKey, stored);
    ZumbraUserDefaultManager::flush();
    return true;
}

void iapManager::setPurchaseMessage(const std::string& productId, const std::string& text) {
    _mapMessage[productId] = text;
}

std::string iapManager::getPurchaseMessage(const std::string& productId) const {
    const auto found = _mapMessage.find(productId);
    return found == _mapMessage.end() ? "" : found->second;
}

void iapManager::visiblePurchaseMessage(const std::string& productId, bool visible) {
    if (visible) {
        _setHiddenMessage.erase(productId);
    } else {
        _setHiddenMessage.insert(productId);
    }
}

// Messages are visible unless hidden by id, so a product that was never mentioned shows one. The
// null test must come first, since the lookup builds a string from the pointer.
bool iapManager::isVisiblePurchaseMessage(const char* productId) const {
    return productId && !_setHiddenMessage.contains(productId);
}
