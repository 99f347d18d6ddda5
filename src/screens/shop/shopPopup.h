#pragma once

#include <array>
#include <functional>

#include "online/services/iapManager.h"
#include "screens/shop/ShopTable.h"
#include "screens/shop/shopPopupDelegate.h"
#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/popup/popupBase.h"

class LabelEx;
class shopBodyBase;
namespace engine {
class ScrollView;
}

/// The shop: a tab and a page of offers for each kind of item.
class shopPopup : public LiveInstance<shopPopup, popupBase>, public iapManagerDelegate {
public:
    /// Opens the shop on the page of a `TSHOP_TYPE`.
    static shopPopup* create(int tab);
    ~shopPopup() override;
    virtual bool init(int tab);

    void changeTab(TSHOP_TYPE from, TSHOP_TYPE to);

    /// Asks the store for a product, and blocks the screen until the outcome is known.
    void buy(int productIndex);
    /// Tells the delegate, if there is one, that the item counts may have changed.
    void notifyDelegate() const;
    void onClose() override;

    // iapManagerDelegate.
    void productReady() override {}
    void buyIAPSucc() override { endPurchase(); }
    void buyIAPError() override { endPurchase(); }
    void iapSendInfo(int index, const std::string& productKey, int priceWon,
                     const std::string& orderId) override;

    // The opener sets these right after `create`.
    shopPopupDelegate* _pDelegate = nullptr;
    std::function<void()> _fnCloseCallback;

protected:
    void onRemoved() override;

private:
    using Node::init;

    Node* addFrame();
    void addTabs(Node* frame, int tab);
    shopBodyBase* getPage(TSHOP_TYPE type);
    void finishedTabChanged(TSHOP_TYPE left);
    void endPurchase();
    void leaveStore();

    LabelEx* _pTitle = nullptr;
    engine::ScrollView* _pScroller = nullptr;
    /// Each is made when it is first shown.
    std::array<shopBodyBase*, SHOP_TYPE_COUNT> _pages{};
    bool _bPurchasing = false;
};
