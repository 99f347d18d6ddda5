#include "screens/shop/shopPopupDelegate.h"

#include <algorithm>
#include <vector>

namespace {

/// Main thread only, as are the screens.
std::vector<shopPopupDelegate*>& livingDelegates() {
    static std::vector<shopPopupDelegate*> delegates;
    return delegates;
}

}  // namespace

shopPopupDelegate::shopPopupDelegate() {
    livingDelegates().push_back(this);
}

shopPopupDelegate::shopPopupDelegate(const shopPopupDelegate&) : shopPopupDelegate() {}

shopPopupDelegate::~shopPopupDelegate() {
    std::erase(livingDelegates(), this);
}

void shopPopupDelegate::tellAll() {
    // A delegate may close a screen, and with it others, as it is told.
    const std::vector<shopPopupDelegate*> told = livingDelegates();
    for (shopPopupDelegate* delegate : told) {
        if (std::ranges::find(livingDelegates(), delegate) != livingDelegates().end())
            delegate->shopValueChanged();
    }
}
