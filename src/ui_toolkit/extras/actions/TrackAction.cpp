#include "ui_toolkit/extras/actions/TrackAction.h"

#include "engine/scene/Node.h"

namespace {
constexpr float kTension = 0.5f;
}  // namespace

TrackAction* TrackAction::create(TackActionType type) {
    return engine::make<TrackAction>(type);
}

std::optional<engine::Point3> TrackAction::getPos(float) const {
    if (_sPath.GetNumKey() < 2) return std::nullopt;
    return _sPath.Get(_fElapsed, kTension);
}

float TrackAction::onAdvance(float seconds) {
    if (_bEnabled) _fElapsed += seconds;
    if (const auto point = getPos()) target()->setPosition({point->x, point->y});
    return 0;
}
