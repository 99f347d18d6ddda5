#include "screens/shop/ShopCredit.h"

#include "game/GameManager.h"
#include "game/Navigation.h"
#include "game/panels/panelUser.h"
#include "game/scene/gameScene.h"
#include "screens/avatars/avataPopup.h"
#include "screens/shop/panelShopTab.h"
#include "screens/shop/shopPopup.h"
#include "ui_toolkit/Sounds.h"

namespace {

/// Whoever opened the shop went out of reach when it closed, so every screen that shows a count is told.
void refreshScreensWithoutShop() {
    refreshMainMenu();
    if (gameScene::_this) gameScene::_this->getBottomPanel()->shopValueChanged();
    if (avataPopup::_this) avataPopup::_this->shopValueChanged();
}

}  // namespace

unsigned& getShopItemCount(TSHOP_TYPE type) {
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
        refreshScreensWithoutShop();
    }
}

void creditShopProduct(int productIndex) {
    for (const auto& page : _g_ShopItem) {
        for (const SSHOP_ITEM& offer : page) {
            if (!offer.isVideo() && offer.productIndex == productIndex) return creditShopItem(offer);
        }
    }
}
