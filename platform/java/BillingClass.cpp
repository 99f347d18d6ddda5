#include "java/BillingClass.h"

#include <sstream>

#include "engine/core/Clock.h"
#include "java/VirtualMachine.h"

namespace java {

BillingClass::BillingClass(VirtualMachine& machine, Checkout checkout)
    : _machine(machine), _checkout(std::move(checkout)) {
    // There is no signature to verify, and no price list to fetch.
    _machine.define(kName, "setBillingKey", [](const std::string&) {});
    _machine.define(kName, "updatePriceInfoIAP", [] {});
    _machine.define(kName, "getPriceIAP", [](const std::string&) { return std::string(); });
    _machine.define(kName, "addIAPInfo", [this](const std::string& id, bool consumable) {
        const std::scoped_lock lock(_mutex);
        _products[id].registered = true;
        _products[id].consumable = consumable;
    });
    _machine.define(kName, "getPurchaseJsonIAP",
                    [this](const std::string& id) { return purchaseRecord(id); });
    _machine.define(kName, "buyPurchaseIAP", [this](const std::string& id) { buy(id); });
    _machine.define(kName, "restorePurchaseIAP",
                    [this] { _responder.post([this](bool ok) { restore(ok); }); });
}

BillingClass::~BillingClass() {
    _machine.removeClass(kName);
}

BillingClass::Product BillingClass::product(const std::string& id) {
    const std::scoped_lock lock(_mutex);
    return _products[id];
}

void BillingClass::buy(const std::string& productId) {
    if (const Product wanted = product(productId); wanted.isOwned()) {
        _responder.post([this, productId, wanted](bool) {
            _machine.callNative(kName, "nativeIAPAlready", productId, wanted.orderId);
        });
        return;
    }
    _checkout([this, productId](bool accepted) {
        _responder.post([this, productId, accepted](bool ok) {
            if (accepted) return completePurchase(productId, ok);
            _machine.callNative(kName, "nativeIAPCancel");
        });
    });
}

void BillingClass::completePurchase(const std::string& productId, bool ok) {
    std::string orderId;
    if (ok && product(productId).registered) {
        const std::scoped_lock lock(_mutex);
        orderId = "local." + std::to_string(++_orderCount);
        _products[productId].orderId = orderId;
        _products[productId].purchaseTime = engine::Clock::wallTime();
    }
    _machine.callNative(kName, "nativeIAPComplete", productId, orderId, !orderId.empty());
}

void BillingClass::restore(bool ok) {
    std::unique_lock lock(_mutex);
    const auto products = _products;
    lock.unlock();

    bool restored = false;
    for (const auto& [id, product] : products) {
        if (ok && product.isOwned()) restored = _machine.callNative(kName, "nativeIAPRestoreItem", id);
    }
    _machine.callNative(kName, "nativeIAPRestored", restored);
}

std::string BillingClass::purchaseRecord(const std::string& productId) {
    constexpr double kMillisecondsPerSecond = 1000;
    const Product bought = product(productId);
    if (bought.orderId.empty()) return {};
    std::ostringstream record;
    record << R"({"purchaseToken":")" << bought.orderId << R"(","purchaseState":0,"autoRenewing":false,)"
           << R"("purchaseTime":)" << static_cast<long long>(bought.purchaseTime * kMillisecondsPerSecond)
           << '}';
    return record.str();
}

}  // namespace java
