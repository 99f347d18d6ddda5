/*
 * Shows a player's picture inside a frame, from an address, from a numbered avatar or as a
 * silhouette. A mask cut to the silhouette holds the picture and lies behind the frame. An avatar
 * is laid over the picture as a child, while the check and the "new" mark sit on the button
 * itself. The tints act on the current avatar alone, so they are to be set after `setImgUrl`,
 * which discards the old one.
 */
#include "game/panels/userPicture.h"

#include <utility>

#include "_common/network/PictureAddress.h"
#include "_common/text/StrUtil.h"
#include "engine/scene/Mask.h"
#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "screens/avatars/avataMgr.h"
#include "ui_toolkit/Palette.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/image/AsyncSprite.h"

using engine::Sprite;

namespace {

constexpr const char* kSilhouette = "person_default2";
constexpr float kMaskThreshold = 0.05f;
constexpr int kBehindFrameZ = -10;
constexpr engine::Color kComputerTint{255, 100, 100};
constexpr engine::Color kLockedTint{180, 180, 180};

}  // namespace

userPicture* userPicture::create() {
    return engine::create<userPicture>();
}

bool userPicture::init() {
    if (!spriteButton::init("person_frame3")) return false;
    // The button is made without taps, as a picture is often just for show.
    setEnabled(false, false);
    setScale(SCALE);

    Node* window =
        add(engine::Mask::create(Sprite::create(kSilhouette), kMaskThreshold), center(), kBehindFrameZ);
    _pPicture = window->place(AsyncSprite::create(kSilhouette),
                              {.z = zorder::kFace, .anchor = engine::anchor::kCenter});
    // Gives the loader the same address check that `setImgUrl` makes before it loads.
    _pPicture->_isAllowedAddress = isPictureAddress;
    return true;
}

void userPicture::setImgUrl(const std::string& text) {
    // The field is emptied along with the removal, so the tint methods can't reach a removed node.
    if (_pAvatar) std::exchange(_pAvatar, nullptr)->removeFromParent();
    if (text.starts_with('h')) {
        // Rewritten before the check, so the address is tested in the form in which it is loaded.
        // One that fails goes on to the lines below.
        const std::string url = StrUtil::ReplaceString(text, "http://", "https://");
        if (isPictureAddress(url)) return _pPicture->loadUrlImageWithFileCache2(url);
    }
    // Uncovers the silhouette, so that an earlier picture doesn't remain under an avatar or in
    // place of none.
    _pPicture->clearOverImage();
    const int number = StrUtil::toInt(text);
    if (number >= 1 && number <= avataMgr::AVATA_COUNT) showAvatar(number);
}

void userPicture::showAvatar(int number) {
    Sprite* back = Sprite::create("char_back");
    // Scaled to the picture's width: a background of 200 on a picture of 150 gets 0.75.
    _pAvatar = _pPicture->place(
        back,
        {.at = _pPicture->center(), .z = zorder::kContent, .scale = _pPicture->width() / back->width()});
    // Number 3 takes "char_03". The tag lets `setBlackEnable` find the character again.
    back->add(Sprite::create(StrUtil::format("char_%02d", number)), back->center())->setTag(CHARACTER_TAG);
}

// Sets the same colour as `setBlackEnable` does on the background, so the later call wins.
void userPicture::setAi(bool ai) {
    if (_pAvatar) _pAvatar->setColor(ai ? kComputerTint : engine::kWhite);
}

void userPicture::setBlackEnable(bool locked) {
    if (!_pAvatar) return;
    _pAvatar->setColor(locked ? kLockedTint : engine::kWhite);
    _pAvatar->childWithTag(CHARACTER_TAG)->setColor(locked ? palette::kDarkText : engine::kWhite);
}

void userPicture::showCheck(bool show) {
    showSign(_pCheck, show, "check", {.at = {110, 110}, .z = zorder::kRaised, .scale = 0.5});
}

void userPicture::showMark(bool show) {
    // The points are compared at the time of the call; with too few, this removes a mark that is
    // already shown.
    showSign(_pMark, show && gameManager().itemPoint >= avataMgr::PRICE, "new_mark",
             {.at = {120, 120}, .z = zorder::kRaised, .scale = 0.7});
}

// Repeated calls are harmless: a sign is created only when missing and removed only when present.
// `sign` refers to the caller's field, which is null again after the removal.
void userPicture::showSign(Node*& sign, bool show, const char* frame, const engine::Placement& placement) {
    if (show && !sign) sign = place(Sprite::create(frame), placement);
    if (!show && sign) std::exchange(sign, nullptr)->removeFromParent();
}
