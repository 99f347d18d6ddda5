#pragma once

/// The kinds of consumable item.
enum TSHOP_TYPE : int { TSHOP_NONE = -1, TSHOP_REWIND, TSHOP_HINT, TSHOP_SEARCH, TSHOP_POINT };
inline constexpr int SHOP_TYPE_COUNT = 4;

/// One offer of the shop.
struct SSHOP_ITEM {
    static constexpr int NO_PRODUCT = -1;

    TSHOP_TYPE type;
    int count;
    /// Only shown: `count` includes it.
    int bonusPercent;
    /// The place in the purchase manager's product table.
    int productIndex;
    /// The price in thousands of won; 0 for the reward of a video.
    int priceTier;

    constexpr bool isVideo() const { return priceTier < 1; }
};

inline constexpr int SHOP_ROW_COUNT = 3;
inline constexpr int _g_ShopMaxCnt[SHOP_TYPE_COUNT] = {SHOP_ROW_COUNT, SHOP_ROW_COUNT, SHOP_ROW_COUNT,
                                                       SHOP_ROW_COUNT};

/// The offers by type and row. Searches have no tab, and their products are not in the store.
inline constexpr SSHOP_ITEM _g_ShopItem[SHOP_TYPE_COUNT][SHOP_ROW_COUNT] = {
    {{TSHOP_REWIND, 5, 0, SSHOP_ITEM::NO_PRODUCT, 0},
     {TSHOP_REWIND, 100, 0, 0, 1},
     {TSHOP_REWIND, 450, 50, 1, 3}},
    {{TSHOP_HINT, 5, 0, SSHOP_ITEM::NO_PRODUCT, 0}, {TSHOP_HINT, 100, 0, 2, 1}, {TSHOP_HINT, 450, 50, 3, 3}},
    {{TSHOP_SEARCH, 5, 0, SSHOP_ITEM::NO_PRODUCT, 0},
     {TSHOP_SEARCH, 100, 0, 6, 1},
     {TSHOP_SEARCH, 450, 50, 7, 3}},
    {{TSHOP_POINT, 500, 0, SSHOP_ITEM::NO_PRODUCT, 0},
     {TSHOP_POINT, 10000, 0, 4, 1},
     {TSHOP_POINT, 45000, 50, 5, 3}},
};

/// How a kind of item is presented.
struct SSHOP_LOOK {
    const char* titleKey;
    const char* icon;
    float tabIconScale;
    float rowIconScale;
};

inline constexpr SSHOP_LOOK _g_ShopLook[SHOP_TYPE_COUNT] = {
    {"REWIND_ITEM", "btn_undo", 0.7f, 1},
    {"HINT_ITEM", "btn_hint", 0.7f, 1},
    {"SEARCH_ITEM", "btn_search", 0.7f, 1},
    {"POINT_ITEM", "coin_100", 0.6f, 0.74f},
};
