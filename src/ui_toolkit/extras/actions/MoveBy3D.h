#pragma once

#include "engine/render/Point3.h"
#include "engine/scene/Action.h"

/// Moves a node through space. Whatever else moves the node meanwhile is added.
class MoveBy3D : public engine::TimedAction {
public:
    static MoveBy3D* create(float duration, engine::Point3 delta);
    MoveBy3D(float duration, engine::Point3 delta) : TimedAction(duration), _sDelta(delta) {}

    virtual MoveBy3D* clone() const { return create(duration(), _sDelta); }
    MoveBy3D* reverse() const { return create(duration(), -_sDelta); }

protected:
    void startWithTarget(engine::Node& node) override;
    void update(float progress) override;

    engine::Point3 _sDelta;

private:
    engine::Point3 _sStart;
    engine::Point3 _sPrevious;
};

/// A move that takes its delta from where it finds the node, so `reverse` undoes its latest run.
class MoveTo3D : public MoveBy3D {
public:
    static MoveTo3D* create(float duration, engine::Point3 end);
    MoveTo3D(float duration, engine::Point3 end) : MoveBy3D(duration, {}), _sEnd(end) {}

    MoveTo3D* clone() const override { return create(duration(), _sEnd); }

private:
    void startWithTarget(engine::Node& node) override;

    engine::Point3 _sEnd;
};
