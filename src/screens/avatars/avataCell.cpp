/*
 * Lays out one row of the avatar chooser as three slots, each with a picture and a price tag at
 * the same point. The nodes are built once, and `resetData` refills them from the row number, the
 * player's profile and the ownership record, so a row can be reused. Touches go the other way,
 * from a point to a slot to a picture number. Drawing and touch share `getNumberInSlot`, which
 * keeps them in agreement.
 */
#include "screens/avatars/avataCell.h"

#include "game/panels/userPicture.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/avatars/avataMgr.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spCoin.h"

using namespace engine;

namespace {
constexpr int kMiddleSlot = 1;
constexpr float kSlotPitch = 190;
constexpr Size kTouchArea{140, 140};
constexpr int kPriceZ = 200;
}  // namespace

avataCell* avataCell::create(float width) {
    return engine::create<avataCell>(width);
}

bool avataCell::init(float width) {
    setSize({width, HEIGHT});
    // Starts one pitch left of the centre, so the slots lie at -190, 0 and +190 from it.
    Point at = center() - Point(kSlotPitch, 0);
    for (SSlot& slot : _slots) {
        slot.picture = place(userPicture::create(), {.at = at, .z = zorder::kContent, .scale = 1});
        slot.price = place(spCoin::create(avataMgr::PRICE),
                           {.at = at, .z = kPriceZ, .anchor = anchor::kCenter, .scale = 0.32});
        at.x += kSlotPitch;
    }
    return true;
}

void avataCell::resetData(int row) {
    setIdx(row);
    const PLAYER_INFO& player = myPlayerInfo();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto [picture, price] = _slots[slot];
        const std::optional<int> number = getNumberInSlot(slot);
        // An empty optional compares less than any number, so for an empty slot the test stops
        // before `*number` is read.
        const bool locked = number > PLATFORM_PICTURE && !avataMgr::getInstance()->isOwned(*number);
        // Both visibilities are set before the empty slot is skipped; otherwise a reused row would
        // keep showing its former contents.
        picture->setVisible(number.has_value());
        price->setVisible(locked);
        if (!number) continue;

        const std::string custom = getCustomImgUrl(*number);
        picture->setImgUrl(custom.empty() ? player.imgUrl : custom);
        picture->setBlackEnable(locked);
        // The platform picture's value is the empty text, so it gets the check when the profile
        // holds no custom picture.
        picture->showCheck(custom == player.customImgUrl);
    }
}

std::optional<int> avataCell::getNumberInSlot(int slot) const {
    // Row 1 holds 1 to 3, row 2 holds 4 to 6: for row 2, slot 0 this gives 1 * 3 + 0 + 1 = 4.
    if (getIdx() > 0) return (getIdx() - 1) * SLOT_COUNT + slot + 1;
    return slot == kMiddleSlot ? std::optional(PLATFORM_PICTURE) : std::nullopt;
}

std::optional<int> avataCell::getNumberAt(Point point) const {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // A square reaching 70 to each side of the picture's position. With slots 190 apart the
        // areas cannot overlap.
        const Rect area(_slots[slot].picture->position() - kTouchArea.center(), kTouchArea);
        if (area.contains(point)) return getNumberInSlot(slot);
    }
    return std::nullopt;
}

std::string avataCell::getCustomImgUrl(int number) {
    return number == PLATFORM_PICTURE ? "" : std::to_string(number);
}
