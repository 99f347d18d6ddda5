#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "_common/Singleton.h"
#include "engine/core/Lifetime.h"

/// Posted on the message bus with the "productID"; a cancelled purchase has none.
inline constexpr int MSG_IAP_PURCHASED = 0xff0010;
inline constexpr int MSG_IAP_FAILED = 0xff0020;

struct S_IAP_INFO {
    std::string productId;
    /// The id with "_" for every ".".
    std::string productKey;
    bool consumable = false;
    int priceWon = 0;
};

class iapManagerDelegate {
public:
    virtual void productReady() = 0;
    /// The purchase or restore is over, and the player has read its message.
    virtual void buyIAPSucc() = 0;
    virtual void buyIAPError() = 0;
    /// The product has been paid for and is to be credited now.
    virtual void iapSendInfo(int index, const std::string& productKey, int priceWon,
                             const std::string& orderId) = 0;

protected:
    ~iapManagerDelegate() = default;
};

/// Sells the game's products through the Java billing class and tells the player the outcome. A product's
/// index is its place in the order of registration. Main thread only.
class iapManager final : public Singleton<iapManager> {
public:
    using StandingReceiver = std::function<void(int productIndex)>;

    static constexpr const char* kBillingClass = "com/zumbra/zumbraSDK/BillingActivity";

    static iapManager* getIns() { return getInstance(); }
    iapManager();

    void addIapInfo(const char* productId, bool consumable, int priceWon);
    /// Sets the delegate and, the first time, hands the products to the store.
    void initProductInfo(iapManagerDelegate* delegate);
    /// Forgets the delegate if it is this one, or whichever it is for null.
    void clearDelegate(iapManagerDelegate* delegate);
    /// Sets who credits a purchase that completes while there is no delegate to do it.
    void setStandingReceiver(StandingReceiver receiver) { _fnStandingReceiver = std::move(receiver); }

    // For an unknown product these answer an empty text, 0 or false; its index is -1.
    int getIapCount() const { return static_cast<int>(_vecProduct.size()); }
    std::string getIapId(int index) const { return productAt(index).productId; }
    std::string getIapId2(int index) const { return productAt(index).productKey; }
    int getIapPriceWon(int index) const { return productAt(index).priceWon; }
    bool getIapConsume(int index) const { return productAt(index).consumable; }
    bool getIapConsume(const std::string& productId) const { return getIapConsume(getIapIndex(productId)); }
    int getIapIndex(const std::string& productId) const;
    /// The store's price text, or one in dollars when it has none.
    std::string getIapPriceStrig(int index) const;
    /// The store's record of a purchase; false when it cannot be asked.
    bool getIapPurchasedInfo(int index, bool& purchased, bool& autoRenewing, std::string& date) const;

    /// False when the product is unknown or the store cannot be reached. No result follows then, and the
    /// caller may `showPurchaseError`.
    bool buyItem(int index, iapManagerDelegate* delegate);
    bool restore(iapManagerDelegate* delegate, bool alert);
    /// Ends the scene's touch blocker and shows the error text; `buyIAPError` follows its OK.
    void showPurchaseError();

    /// A product's own thank-you text, and whether any is shown for it.
    void setPurchaseMessage(const std::string& productId, const std::string& text);
    std::string getPurchaseMessage(const std::string& productId) const;
    void visiblePurchaseMessage(const std::string& productId, bool visible);
    bool isVisiblePurchaseMessage(const char* productId) const;

    // Each tells the delegate on a later turn of the main loop.
    void productReady() { tellDelegate(&iapManagerDelegate::productReady); }
    void buyIAPSucc() { tellDelegate(&iapManagerDelegate::buyIAPSucc); }
    void buyIAPError() { tellDelegate(&iapManagerDelegate::buyIAPError); }

    // The store's results.
    void purchaseFinished(const std::string& productId, const std::string& orderId, bool ok);
    void purchaseAlreadyOwned(const std::string& productId, const std::string& orderId);
    void purchaseCancelled();
    void addRestoreItem(const std::string& productId);
    /// A result of 1 or more is a success.
    void restoreComplete(int result);

    /// The products reported since the last purchase or restore began, by index.
    const std::vector<int>& getTransactions() const { return _vecTransaction; }

private:
    using Outcome = void (iapManager::*)();

    bool isProduct(int index) const { return index >= 0 && index < getIapCount(); }
    const S_IAP_INFO& productAt(int index) const;
    void startBilling();
    void addBuyItem(const std::string& productId, const std::string& orderId);
    /// Lists a known product as reported; false for an unknown one, and for one that was owned before.
    bool takeOwnership(int index);
    void announce(const std::string& textKey, Outcome outcome);
    void tellDelegate(void (iapManagerDelegate::*notice)());

    bool _bBillingStarted = false;
    iapManagerDelegate* _pDelegate = nullptr;
    StandingReceiver _fnStandingReceiver;
    std::vector<S_IAP_INFO> _vecProduct;
    std::vector<int> _vecTransaction;
    std::set<std::string> _setOwned;
    std::map<std::string, std::string> _mapMessage;
    std::set<std::string> _setHiddenMessage;
    bool _bRestoring = false;
    bool _bRestoreAlert = true;
    engine::Lifetime _lifetime;
};
