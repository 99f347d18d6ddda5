#pragma once

#include <string>

#include "ui_toolkit/button/spriteButton.h"

class AsyncSprite;

/// A player's picture in its round frame, at scale 0.9. It takes taps once `setEnabled(true)` is called.
class userPicture : public spriteButton {
public:
    static constexpr float SCALE = 0.9f;
    static constexpr int CHARACTER_TAG = 1000;

    static userPicture* create();
    bool init() override;

    /// Shows the picture at an address, or the avatar of a number; for any other text, the silhouette.
    void setImgUrl(const std::string& text);
    /// These two tint the avatar that is shown: as the computer's, and as one that is locked.
    void setAi(bool ai);
    void setBlackEnable(bool locked);

    void showCheck(bool show);
    /// The "new" mark, which appears only while the points suffice for an avatar.
    void showMark(bool show);

private:
    void showAvatar(int number);
    void showSign(Node*& sign, bool show, const char* frame, const engine::Placement& placement);

    AsyncSprite* _pPicture = nullptr;
    /// The avatar's background, which holds the character; null when no avatar is shown.
    Node* _pAvatar = nullptr;
    Node* _pCheck = nullptr;
    Node* _pMark = nullptr;
};
