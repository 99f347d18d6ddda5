#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Responder.h"

namespace java {

class VirtualMachine;

/// The application's billing class, for as long as this object lives: a store that charges nothing. Each
/// purchase is answered by one native call, from a thread of its own. It remembers purchases for one run.
class BillingClass {
public:
    static constexpr const char* kName = "com/zumbra/zumbraSDK/BillingActivity";

    /// Asks the player, on the thread that called the class, and answers once.
    using Checkout = std::function<void(std::function<void(bool accepted)>)>;

    BillingClass(VirtualMachine& machine, Checkout checkout);
    ~BillingClass();

    void setBehaviour(engine::Behaviour behaviour) { _responder.setBehaviour(behaviour); }
    void settle() { _responder.settle(); }

private:
    struct Product {
        bool registered = false;
        bool consumable = true;
        /// The last order; empty for none.
        std::string orderId;
        double purchaseTime = 0;

        bool isOwned() const { return !consumable && !orderId.empty(); }
    };

    Product product(const std::string& id);
    void buy(const std::string& productId);
    void completePurchase(const std::string& productId, bool ok);
    void restore(bool ok);
    std::string purchaseRecord(const std::string& productId);

    VirtualMachine& _machine;
    Checkout _checkout;
    std::mutex _mutex;  ///< Guards the two below.
    std::map<std::string, Product> _products;
    int _orderCount = 0;
    engine::Responder _responder;
};

}  // namespace java
