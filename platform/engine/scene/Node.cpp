#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <numbers>

#include "engine/render/Point3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Actions.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The first child that is drawn in front of its parent.
auto firstInFront(const std::vector<Ref<Node>>& children) {
    return std::ranges::partition_point(children, [](const Node* child) { return child->z() < 0; });
}

}  // namespace

Node* Node::create(Size size) {
    Node* node = make<Node>();
    node->setSize(size);
    return node;
}

Node::~Node() {
    for (Node* child : _children) child->_parent = nullptr;
}

void Node::apply(const Placement& placement) {
    if (placement.at) setPosition(*placement.at);
    if (placement.anchor) setAnchor(*placement.anchor);
    if (placement.scale) setScale(*placement.scale);
    if (placement.color) setColor(*placement.color);
    if (placement.opacity) setOpacity(*placement.opacity);
    if (placement.visible) setVisible(*placement.visible);
}

void Node::attach(Node* child, int z) {
    assert(child && !child->encloses(this));
    child->detach();
    child->_parent = this;
    child->_z = z;
    insertInOrder(child);
    if (_onStage) child->enterStage();
}

void Node::insertInOrder(Ref<Node> child) {
    const auto place =
        std::ranges::upper_bound(_children, child->_z, {}, [](const Node* other) { return other->_z; });
    _children.insert(place, std::move(child));
}

Ref<Node> Node::takeChild(Node* child) {
    const auto found = std::ranges::find(_children, child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*found);
    _children.erase(found);
    return taken;
}

void Node::removeFromParent() {
    detach();
    stopEverything();
}

void Node::detach() {
    if (!_parent) return;
    keepForFrame(this);
    exitStage();
    // An exit hook may have removed the node already.
    if (_parent) std::exchange(_parent, nullptr)->takeChild(this);
}

void Node::removeChildren() {
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this) child->removeFromParent();
    }
}

Node* Node::childWithTag(int tag) const {
    const auto found =
        std::ranges::find_if(_children, [tag](const Node* child) { return child->_tag == tag; });
    return found == _children.end() ? nullptr : found->get();
}

bool Node::encloses(const Node* node) const {
    while (node && node != this) node = node->_parent;
    return node != nullptr;
}

void Node::setZ(int z) {
    if (std::exchange(_z, z) != z && _parent) _parent->insertInOrder(_parent->takeChild(this));
}

// The hooks may change the tree in any way, so these three walk copies of the lists of children.

void Node::enterStage() {
    if (std::exchange(_onStage, true)) return;
    onEnter();
    for (Node* child : std::vector(_children)) {
        if (_onStage && child->_parent == this) child->enterStage();
    }
}

void Node::exitStage() {
    if (!std::exchange(_onStage, false)) return;
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this) child->exitStage();
    }
    onExit();
}

void Node::stopEverything() {
    stopActions();
    cancelTimers();
    for (Node* child : std::vector(_children)) child->stopEverything();
    onRemoved();
}

Point3 Node::position3D() const {
    return {_position.x, _position.y, _depth};
}

void Node::setPosition3D(Point3 position) {
    _depth = position.z;
    setPosition({position.x, position.y});
}

Transform Node::transform() const {
    Transform result{{_scale.x, 0}, {0, _scale.y}};
    if (_rotation != 0) {
        const float sine = std::sin(_rotation * kRadiansPerDegree);
        const float cosine = std::cos(_rotation * kRadiansPerDegree);
        result = {Point(cosine, -sine) * _scale.x, Point(sine, cosine) * _scale.y};
    }
    result.origin = _position - result.applyToVector(_size.at(_anchor));
    return result;
}

Transform Node::worldTransform() const {
    return _parent ? _parent->worldTransform() * transform() : transform();
}

bool Node::hitTest(Point world) const {
    return !_size.isEmpty() && Rect({}, _size).contains(toLocal(world));
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

void Node::collectVisible(std::vector<Node*>& nodes) {
    if (!_visible) return;
    const auto split = firstInFront(_children);
    for (auto child = _children.cend(); child != split;) (*--child)->collectVisible(nodes);
    nodes.push_back(this);
    for (auto child = split; child != _children.cbegin();) (*--child)->collectVisible(nodes);
}

void Node::run(Action* action, std::string_view key) {
    _actions.start(*this, action, key);
}

void Node::run(std::initializer_list<Action*> steps, std::string_view key) {
    run(act::sequence(steps), key);
}

void Node::after(float seconds, std::function<void()> function, std::string_view key) {
    _timers.start(*this, act::sequence({act::delay(seconds), act::call(std::move(function))}), key);
}

void Node::every(float seconds, std::function<void()> function, std::string_view key) {
    _timers.start(*this, act::forever({act::delay(seconds), act::call(std::move(function))}), key);
}

void Node::collectActive(std::vector<Ref<Node>>& active) {
    if (_updating || !_actions.isEmpty() || !_timers.isEmpty()) {
        _actions.beginFrame();
        _timers.beginFrame();
        active.emplace_back(this);
    }
    for (Node* child : _children) child->collectActive(active);
}

void Node::tick(float seconds) {
    if (_onStage) _actions.advance(seconds);
    if (_onStage) _timers.advance(seconds);
    if (_onStage && _updating) update(seconds);
}

DrawState Node::stateWithin(const DrawState& parentState) const {
    return {parentState.transform * transform(), parentState.tint * _tint};
}

void Node::render(Renderer& renderer, const DrawState& parentState) {
    if (!_visible) return;
    const DrawState state = stateWithin(parentState);
    if (!_clipsChildren) return drawWithChildren(renderer, state);
    renderer.clipped(state.transform.apply(Rect({}, _size)), [&] { drawWithChildren(renderer, state); });
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const Color handedDown =
        (_cascadesColor ? state.tint : kWhite).withAlpha(_cascadesOpacity ? state.tint.a : kOpaque);
    const DrawState childState{state.transform, handedDown};

    std::size_t next = 0;
    for (; next < _children.size() && _children[next]->_z < 0; ++next)
        _children[next]->render(renderer, childState);
    draw(renderer, state);
    for (; next < _children.size(); ++next) _children[next]->render(renderer, childState);
}

}  // namespace engine
