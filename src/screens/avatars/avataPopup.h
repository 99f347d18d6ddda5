#pragma once

#include "screens/avatars/avataPopupDelegate.h"
#include "ui_toolkit/popup/popupBase.h"

/// The choice of the player's picture.
class avataPopup : public popupBase {
public:
    static avataPopup* create();

    avataPopupDelegate* _pDelegate = nullptr;
};
