#pragma once

#include "screens/shop/ShopTable.h"

/// The game manager's count of a kind of item.
unsigned& getShopItemCount(TSHOP_TYPE type);

/// Gives the player an offer's items, saves, and updates what shows them. The shop need not be open.
void creditShopItem(const SSHOP_ITEM& offer);
/// The same for the offer of a product of the store; does nothing for any other index.
void creditShopProduct(int productIndex);
