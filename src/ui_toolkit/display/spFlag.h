#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// The flag of a country code in either case, or of "ai_flag". Any other text shows the flag "xx".
class spFlag : public engine::Sprite {
public:
    static spFlag* create(const std::string& code);
    virtual bool init(const std::string& code);

    /// Another code also resets the scale.
    void change(const std::string& code);
    /// Relative to the flag's standard size, which a scale given to `place` is not.
    void setScale(float scale) { Sprite::setScale(_fBaseScale * scale); }

private:
    void show(const std::string& code, float wideFlagWidth);

    std::string _strCode;
    float _fBaseScale = 1;
};
