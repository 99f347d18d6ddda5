#pragma once

#include <string>

#include "ui_toolkit/popup/popupBase.h"

/// The wooden panel with OK and Cancel that the input popups fill from the bottom up.
class inputPopupBase : public popupBase {
protected:
    static constexpr float PANEL_WIDTH = 600;
    static constexpr float MIDDLE_X = PANEL_WIDTH / 2;
    static constexpr float FIELD_WIDTH = 540;

    /// Makes the panel, `lift` above the window's middle, with OK disabled. Answers where the buttons end.
    float beginPanel(float lift);
    /// Adds the title at that height, and opens the panel with `margin` above the title's middle.
    void finishPanel(const std::string& title, float fontSize, float y, float margin);
    /// OK was tapped, and its click has been played.
    virtual void onOk() = 0;

    engine::Node* _pPanel = nullptr;
    spriteButton* _pOkBtn = nullptr;
};
