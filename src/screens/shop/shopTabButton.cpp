/*
 * Builds a shop tab on the plain tab key by adding the icon of a kind and a count badge. `init`
 * stores the kind, creates both children and then runs the same selection and badge updates that
 * later calls use. The count is read from the shop at each badge update and is not kept here.
 */
#include "screens/shop/shopTabButton.h"

#include "engine/scene/Actions.h"
#include "screens/shop/ShopCredit.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spBadge.h"

using namespace engine;

namespace {
constexpr float kBadgeY = 24;
constexpr float kBadgeScale = 0.42f;
constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 0.2f;
constexpr int kIdleIconOpacity = 128;
}  // namespace

shopTabButton* shopTabButton::create(TSHOP_TYPE type) {
    return engine::create<shopTabButton>(type);
}

bool shopTabButton::init(TSHOP_TYPE type) {
    if (!initKey()) return false;
    _nType = type;
    const SSHOP_LOOK& look = _g_ShopLook[type];
    _pIcon = place(Sprite::create(look.icon),
                   {.at = center() + Point(0, 10), .z = zorder::kContent, .scale = look.tabIconScale});
    _pBadge =
        place(spBadge::create(), {.at = {width() / 2, kBadgeY}, .z = zorder::kCover, .scale = kBadgeScale});
    // These two calls use the badge, the icon and `_nType`, so they must follow all three.
    resetBadgeNum(false);
    select(false);
    return true;
}

void shopTabButton::addTouchListener(std::function<void(TSHOP_TYPE)> listener) {
    onTap(std::bind_front(std::move(listener), _nType));
}

void shopTabButton::select(bool selected) {
    tabButton::select(selected);
    _pIcon->setOpacity(selected ? kOpaque : kIdleIconOpacity);
}

void shopTabButton::resetBadgeNum(bool animate) {
    _pBadge->setNumber(static_cast<int>(getShopItemCount(_nType)));
    if (!animate) return;
    // The pulse has to end at the scale the badge was placed with: from 0.42 to 0.7 and back, in
    // 0.4 seconds.
    _pBadge->run({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, kBadgeScale)},
                 "pulse");
}
