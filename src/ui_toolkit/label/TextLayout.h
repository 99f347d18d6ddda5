#pragma once

#include <string>

#include "ui_toolkit/label/LabelEx.h"

/// The label inside a TextLayout.
class _LabelEx : public LabelEx {};

/// A clipped box around a text, which can end in an ellipsis or run to and fro when it is too long.
class TextLayout : public engine::Node {
public:
    enum class MARQUEE_TYPE { BACK_AND_FORTH };

    static TextLayout* create(const std::string& text, const std::string& fontName, float fontSize);
    virtual bool init(const std::string& text, const std::string& fontName, float fontSize);

    /// A font file when one of that name exists, otherwise a system font.
    void setFontName(const std::string& name);
    void setFontSize(int size);
    /// The text is cut before its first byte that is not valid UTF-8.
    void setString(const std::string& text);
    void setSize(engine::Size size) override;

    /// On: one line that ends in "..." where the box does. Off: lines that wrap at the box's width.
    void enableEndEllipsize(bool on);
    /// Cuts the label's text to the longest beginning that fits the width with "..." after it.
    static void shortenLabelTTFString(engine::Label* label, int width);

    /// A speed of 1 is 30 units a second.
    void runMarquee(MARQUEE_TYPE type, float speed);
    void stopMarquee();
    /// Removes the label for good.
    void clear();

private:
    void showText();

    _LabelEx* _pLabel = nullptr;
    std::string _strText;
    bool _bEndEllipsize = false;
    bool _bMarquee = false;
};
