#include "ui_toolkit/extras/actions/DigitLabelIncAction.h"

#include <cmath>
#include <limits>

#include "_common/text/StrUtil.h"
#include "engine/text/Label.h"

namespace {

/// An easing that overshoots, or rounding at the very top, can leave the range of the count.
std::uint64_t toCount(float value) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    if (value <= 0) return 0;
    return value < static_cast<float>(kMost) ? static_cast<std::uint64_t>(value) : kMost;
}

}  // namespace

DigitLabelIncAction* DigitLabelIncAction::create(float duration, std::uint64_t from, std::uint64_t to) {
    auto* action = engine::make<DigitLabelIncAction>();
    action->initWithDuration(duration, from, to);
    return action;
}

void DigitLabelIncAction::initWithDuration(float duration, std::uint64_t from, std::uint64_t to) {
    setDuration(duration);
    _nFrom = from;
    _nTo = to;
}

void DigitLabelIncAction::startWithTarget(engine::Node& node) {
    _pLabel = dynamic_cast<engine::Label*>(&node);
    _nShown.reset();
    updateLabelNumber(_nFrom);
}

void DigitLabelIncAction::update(float progress) {
    const float span =
        _nTo >= _nFrom ? static_cast<float>(_nTo - _nFrom) : -static_cast<float>(_nFrom - _nTo);
    updateLabelNumber(toCount(std::round(span * progress) + static_cast<float>(_nFrom)));
}

void DigitLabelIncAction::updateLabelNumber(std::uint64_t value) {
    if (!_pLabel || _nShown == value) return;
    _nShown = value;
    _pLabel->setText(textOf(value));
}

std::string DigitLabelIncAction::textOf(std::uint64_t value) const {
    if (!_bCommaFormat && !_bSizeFormat) return std::to_string(value);
    std::string grouped = StrUtil::toNumberCommaVal(value);
    if (_bCommaFormat || _pLabel->widthOf(grouped) <= _fMaxWidth) return grouped;
    return StrUtil::toNumberSizeVal(value);
}
