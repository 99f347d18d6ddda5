#pragma once

#include <optional>

#include "engine/scene/Action.h"
#include "ui_toolkit/extras/actions/InterpVec3.h"

/// Leads a node along a path of at least two keys, ignoring their depth. It runs until it is stopped.
class TrackAction : public engine::Action {
public:
    static TrackAction* create(TackActionType type);
    explicit TrackAction(TackActionType type) { _sPath._nType = type; }

    void addKey(const engine::Point3* value, float life) { _sPath.NewKey(value, life); }
    /// Where the track has got to, whatever the argument; nothing with fewer than two keys.
    std::optional<engine::Point3> getPos(float time = 0) const;

    /// A track has neither.
    TrackAction* clone() const { return nullptr; }
    TrackAction* reverse() const { return nullptr; }

    /// The track's time stands still while this is off.
    bool _bEnabled = true;

private:
    float onAdvance(float seconds) override;

    InterpVec3 _sPath;
    float _fElapsed = 0;
};
