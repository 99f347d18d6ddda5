#pragma once

#include "ui_toolkit/button/spriteButton.h"

class LabelEx;

/// The button of an offer: a caption under the price, or under a video icon.
class shopBuyButton : public spriteButton {
public:
    static shopBuyButton* create();
    bool init() override;

    /// Makes it the button of a paid offer.
    void setPriceString(const std::string& price);
    /// Makes it the button of a video offer, which takes taps only while `on`.
    void setOn(bool on);

private:
    void showOffer(bool paid, const char* captionKey);

    LabelEx* _pCaption = nullptr;
    LabelEx* _pPrice = nullptr;
    Node* _pVideoIcon = nullptr;
};
