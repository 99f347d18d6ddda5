#include "screens/menu/mainTabButton.h"

#include <array>

#include "engine/scene/Sprite.h"
#include "ui_toolkit/ZOrder.h"

namespace {

constexpr std::array<const char*, mainTabButton::TAB_COUNT> kIcons{
    "main_tab_ai", "main_tab_online", "main_tab_quiz", "main_tab_freeb", "main_tab_setting"};
constexpr engine::Point kIconLift{0, 7};
constexpr int kIdleOpacity = 160;
constexpr int kHighlightOpacity = 42;

}  // namespace

mainTabButton* mainTabButton::create(TBTN_TYPE type) {
    return engine::create<mainTabButton>(type);
}

bool mainTabButton::init(TBTN_TYPE type) {
    if (!spriteButton::init("main_tab_btn_back")) return false;
    _nType = type;
    const char* const icon = kIcons[type >= TAB_AI && type < TAB_COUNT ? type : TAB_AI];
    getFace()->add(engine::Sprite::create(icon), center() + kIconLift, zorder::kFace);
    _pHighlight = getFace()->place(engine::Sprite::create("main_tab_select"),
                                   {.at = center(), .z = zorder::kRaised, .opacity = kHighlightOpacity});
    select(false);
    return true;
}

void mainTabButton::addTouchListener(std::function<void(TBTN_TYPE)> listener) {
    if (listener) onTap([this, listener = std::move(listener)] { listener(_nType); });
}

void mainTabButton::select(bool selected) {
    getFace()->setOpacity(selected ? engine::kOpaque : kIdleOpacity);
    setEnabled(!selected, false);
    _pHighlight->setVisible(selected);
}
