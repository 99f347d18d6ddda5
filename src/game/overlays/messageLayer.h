#pragma once

#include <string>

#include "engine/scene/Node.h"

class LabelEx;

/// The line for notices during a game; hidden while it has none.
class messageLayer : public engine::Node {
public:
    static messageLayer* create();
    bool init() override;

    /// Shows a text for so many seconds or, for 0, blinking until the next call. An empty text hides the
    /// line.
    void setMessage(const std::string& text, double seconds);

private:
    LabelEx* _pLabel = nullptr;
    /// Guards the timer that hides the present text.
    engine::Lifetime _shown;
};
