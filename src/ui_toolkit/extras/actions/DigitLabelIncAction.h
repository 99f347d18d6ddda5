#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Action.h"

namespace engine {
class Label;
}

/// Counts up or down on a label, and leaves the end value there even when stopped early. Other targets are
/// left alone.
class DigitLabelIncAction : public engine::TimedAction {
public:
    static DigitLabelIncAction* create(float duration, std::uint64_t from, std::uint64_t to);
    void initWithDuration(float duration, std::uint64_t from, std::uint64_t to);

    /// Neither takes the format along.
    DigitLabelIncAction* clone() const { return create(duration(), _nFrom, _nTo); }
    DigitLabelIncAction* reverse() const { return create(duration(), _nTo, _nFrom); }

    /// Writes "1,500". Holds over the size format.
    bool _bCommaFormat = false;
    /// Writes "1.5K"; with a maximum width, only where "1,500" would be wider than that.
    bool _bSizeFormat = false;
    float _fMaxWidth = 0;

protected:
    virtual void updateLabelNumber(std::uint64_t value);

private:
    void startWithTarget(engine::Node& node) override;
    void update(float progress) override;
    void onStop() override { updateLabelNumber(_nTo); }
    std::string textOf(std::uint64_t value) const;

    std::uint64_t _nFrom = 0;
    std::uint64_t _nTo = 0;
    std::optional<std::uint64_t> _nShown;
    engine::WeakRef<engine::Label> _pLabel;
};
