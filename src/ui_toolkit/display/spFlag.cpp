#include "ui_toolkit/display/spFlag.h"

#include "_common/text/StrUtil.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kUnknownFlag = "xx";
constexpr const char* kComputerFlag = "ai_flag";

constexpr float kNarrowFlagScale = 0.9f;
constexpr float kWidestNarrowFlag = 48;
/// The widths to which a wider flag is scaled.
constexpr float kCreatedWidth = 38.7f;
constexpr float kChangedWidth = 34.4f;

/// Codes come from other players, and must not be able to name a frame that is no flag.
bool isFlag(const std::string& code) {
    return (code.size() == 2 || code == kComputerFlag) && engine::director().pictures().hasFrame(code);
}

}  // namespace

spFlag* spFlag::create(const std::string& code) {
    return engine::create<spFlag>(code);
}

bool spFlag::init(const std::string& code) {
    show(code, kCreatedWidth);
    return true;
}

void spFlag::change(const std::string& code) {
    if (StrUtil::ToLower(code) != _strCode) show(code, kChangedWidth);
}

void spFlag::show(const std::string& code, float wideFlagWidth) {
    _strCode = StrUtil::ToLower(code);
    setFrame(isFlag(_strCode) ? _strCode : kUnknownFlag);
    _fBaseScale = width() > kWidestNarrowFlag ? wideFlagWidth / width() : kNarrowFlagScale;
    setScale(1);
}
