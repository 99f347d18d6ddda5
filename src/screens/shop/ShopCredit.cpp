/*
 * Turns an earned or bought offer into items: the count is raised and saved first, and only then
 * are the tab badge and the screens that show counts told, so they read the new value. Purchases
 * arrive as a product index and are looked up in the shop table, while video rewards pass their
 * offer directly.
 */
#include "screens/shop/ShopCredit.h"

#include "game/GameManager.h"
#include "screens/shop/panelShopTab.h"
#include "screens/shop/shopPopup.h"
#include "screens/shop/shopPopupDelegate.h"
#include "ui_toolkit/Sounds.h"

unsigned& getShopItemCount(TSHOP_TYPE type) {
    // The members stand in the order of TSHOP_TYPE, which indexes them, so a new kind must be
    // added at the same place in both. TSHOP_NONE is -1 and must not be passed.
    constexpr unsigned GameManager::*kCounts[SHOP_TYPE_COUNT] = {
        &GameManager::itemUndo, &GameManager::itemHint, &GameManager::itemSearch, &GameManager::itemPoint};
    return gameManager().*kCounts[type];
}

void creditShopItem(const SSHOP_ITEM& offer) {
    playFx(FX_ITEM);
    getShopItemCount(offer.type) += static_cast<unsigned>(offer.count);
    gameManager().saveAllData();

    if (panelShopTab::_this) panelShopTab::_this->resetBadge(offer.type);
    if (shopPopup::_this) {
        shopPopup::_this->notifyDelegate();
    } else {
        // Whoever opened the shop went out of reach when it closed, so every screen that shows a count is
        // told.
        shopPopupDelegate::tellAll();
    }
}

void creditShopProduct(int productIndex) {
    for (const auto& page : _g_ShopItem) {
        for (const SSHOP_ITEM& offer : page) {
            // Video offers carry NO_PRODUCT, so without the first test an index of -1 would match
            // one of them. Product 3, for example, finds the offer of 450 hints.
            if (!offer.isVideo() && offer.productIndex == productIndex) return creditShopItem(offer);
        }
    }
}
