#include "ui_toolkit/extras/actions/MoveBy3D.h"

#include "engine/scene/Node.h"

MoveBy3D* MoveBy3D::create(float duration, engine::Point3 delta) {
    return engine::make<MoveBy3D>(duration, delta);
}

void MoveBy3D::startWithTarget(engine::Node& node) {
    _sStart = _sPrevious = node.position3D();
}

void MoveBy3D::update(float progress) {
    _sStart = _sStart + (target()->position3D() - _sPrevious);
    _sPrevious = _sStart + _sDelta * progress;
    target()->setPosition3D(_sPrevious);
}

MoveTo3D* MoveTo3D::create(float duration, engine::Point3 end) {
    return engine::make<MoveTo3D>(duration, end);
}

void MoveTo3D::startWithTarget(engine::Node& node) {
    MoveBy3D::startWithTarget(node);
    _sDelta = _sEnd - node.position3D();
}
