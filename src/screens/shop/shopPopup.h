#pragma once

#include <functional>

#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/popup/popupBase.h"

class shopPopupDelegate;

enum TSHOP_TYPE : int { TSHOP_REWIND, TSHOP_HINT, TSHOP_SEARCH, TSHOP_POINT };

/// The popup in which the player gets items.
class shopPopup : public LiveInstance<shopPopup, popupBase> {
public:
    /// Opens the shop on the current layer, on the page of a `TSHOP_TYPE`.
    static shopPopup* create(int tab);

    shopPopupDelegate* _pDelegate = nullptr;
    std::function<void()> _fnCloseCallback;
};
