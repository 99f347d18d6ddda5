/*
 * Puts a tab's icon on the button face and passes the tab's type to whoever listens for taps.
 */
#include "screens/menu/mainTabButton.h"

#include <array>

#include "engine/scene/Sprite.h"
#include "ui_toolkit/ZOrder.h"

namespace {

// Indexed by TBTN_TYPE, so the order must follow the enum.
constexpr std::array<const char*, mainTabButton::TAB_COUNT> kIcons{
    "main_tab_ai", "main_tab_online", "main_tab_quiz", "main_tab_freeb", "main_tab_setting"};
constexpr engine::Point kIconLift{0, 7};

}  // namespace

mainTabButton* mainTabButton::create(TBTN_TYPE type) {
    return engine::create<mainTabButton>(type);
}

bool mainTabButton::init(TBTN_TYPE type) {
    if (!initKey()) return false;
    _nType = type;
    // A type outside the range gets the first icon, though _nType keeps the value as given.
    const char* const icon = kIcons[type >= TAB_AI && type < TAB_COUNT ? type : TAB_AI];
    getFace()->add(engine::Sprite::create(icon), center() + kIconLift, zorder::kFace);
    return true;
}

void mainTabButton::addTouchListener(std::function<void(TBTN_TYPE)> listener) {
    // An empty listener is ignored, since calling it on a tap would throw.
    if (listener) onTap([this, listener = std::move(listener)] { listener(_nType); });
}
