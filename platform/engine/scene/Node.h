#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/InputEvents.h"

namespace engine {

class Renderer;
struct DrawState;
struct Point3;

/// An optional value that can be written as its constructor's arguments in one pair of braces.
template <class T>
struct Optional : std::optional<T> {
    constexpr Optional() = default;
    template <class... Args>
    requires std::is_constructible_v<T, Args...>
    constexpr Optional(Args... args) : std::optional<T>(std::in_place, args...) {}
};

/// How `Node::place` sets a child up; what is left out stays as the child has it.
struct Placement {
    Optional<Point> at = {};
    int z = 0;
    Optional<Point> anchor = {};
    Optional<Scale> scale = {};
    Optional<Color> color = {};
    std::optional<int> opacity = {};
    std::optional<bool> visible = {};
};

/// An element of the scene tree. Its own space has (0, 0) at the bottom left of its size; its anchor is
/// the point of it that lies at its position in the parent, and about which it scales and turns.
///
/// A parent owns its children. A removed node stays alive until the present frame or input event is over,
/// so any handler may remove its own node, or an ancestor, and carry on.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create(Size size = {});
    ~Node() override;
    virtual bool init() { return true; }

    // The tree. Children are drawn in order of z, then of adding; those below 0 lie behind their parent.

    /// Adds a child, taking it from its former parent, and returns it.
    template <class T>
    T* add(T* child, int z = 0) {
        attach(child, z);
        return child;
    }
    template <class T>
    T* add(T* child, Point position, int z = 0) {
        return place(child, {.at = position, .z = z});
    }
    /// `place(Sprite::create("star"), {.at = {10, 20}, .z = 5, .anchor = anchor::kLeft, .scale = 0.8})`
    template <class T>
    T* place(T* child, const Placement& placement) {
        child->Node::apply(placement);
        return add(child, placement.z);
    }
    /// Leaves the parent and stops the actions and timers of this node and all below it.
    void removeFromParent();
    /// Leaves the parent; actions and timers go on when the node is added again.
    void detach();
    void removeChildren();

    Node* parent() const { return _parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return _children; }
    Node* childWithTag(int tag) const;
    /// Whether `node` is this one or lies below it.
    bool encloses(const Node* node) const;
    /// True from `onEnter` to `onExit`: while the node is part of what the director shows.
    bool isOnStage() const { return _onStage; }

    int z() const { return _z; }
    void setZ(int z);
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Geometry.

    Point position() const { return _position; }
    virtual void setPosition(Point position) { _position = position; }
    /// The position with a depth. The scene has no perspective, so the depth does not change the picture.
    Point3 position3D() const;
    void setPosition3D(Point3 position);
    Size size() const { return _size; }
    float width() const { return _size.width; }
    float height() const { return _size.height; }
    /// The middle of the node, in its own space.
    Point center() const { return _size.center(); }
    virtual void setSize(Size size) { _size = size; }
    void setAnchor(Point anchor) { _anchor = anchor; }
    Scale scale() const { return _scale; }
    void setScale(Scale scale) { _scale = scale; }
    /// Degrees, clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }

    /// From the node's space to its parent's.
    Transform transform() const;
    /// From the node's space to the scene's.
    Transform worldTransform() const;
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const { return worldTransform().inverse().apply(world); }
    /// The upright box around the node in its parent's space.
    Rect bounds() const { return transform().apply(Rect({}, _size)); }
    Rect worldBounds() const { return worldTransform().apply(Rect({}, _size)); }

    // Appearance.

    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    Color color() const { return _tint.withAlpha(kOpaque); }
    /// Tints the node; the alpha of `color` is ignored.
    void setColor(Color color) { _tint = color.withAlpha(_tint.a); }
    int opacity() const { return _tint.a; }
    void setOpacity(int opacity) { _tint = _tint.withAlpha(opacity); }
    /// Appends this node and those below it, as far as they are visible, from front to back.
    void collectVisible(std::vector<Node*>& nodes);
    /// Lets the children take on this node's colour, or opacity, besides their own. Off at first.
    void setCascadesColor(bool on) { _cascadesColor = on; }
    void setCascadesOpacity(bool on) { _cascadesOpacity = on; }
    bool clipsChildren() const { return _clipsChildren; }
    /// Confines drawing, and the touches of children, to the node's box.
    void setClipsChildren(bool on) { _clipsChildren = on; }
    /// The text that a player reads on this node itself, if any.
    virtual std::string visibleText() const { return {}; }

    // Time, which passes for a node only while it is on stage. A key names an action or timer so that it
    // can be stopped; starting another under the same key replaces it.

    void run(Action* action, std::string_view key = {});
    /// Runs the steps one after the other.
    void run(std::initializer_list<Action*> steps, std::string_view key = {});
    void stopAction(std::string_view key) { _actions.stop(key); }
    void stopActions() { _actions.stopAll(); }

    /// Timers end with the node, so they may capture `this`. `stopActions` leaves them alone.
    void after(float seconds, std::function<void()> function, std::string_view key = {});
    void every(float seconds, std::function<void()> function, std::string_view key = {});
    void cancelTimer(std::string_view key) { _timers.stop(key); }
    void cancelTimers() { _timers.stopAll(); }

    /// Switches the call of `update` in every frame on or off.
    void setUpdating(bool on) { _updating = on; }
    virtual void update(float /*seconds*/) {}

    /// Called when the node comes on stage, before its children do. Overrides need not call the base.
    virtual void onEnter() {}
    /// Called when the node leaves the stage, after its children have.
    virtual void onExit() {}

    // Input, which is offered to shown nodes from front to back.

    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool on) { _touchEnabled = on; }
    bool swallowsTouches() const { return _swallowsTouches; }
    /// Whether a touch that this node accepts is kept from the nodes behind it. On at first.
    void setSwallowsTouches(bool on) { _swallowsTouches = on; }
    /// Whether a touch at a point of the scene is meant for this node; by default, whether it is in its box.
    virtual bool hitTest(Point world) const;
    /// Returning true accepts the touch: its moves and its end or cancellation then come to this node.
    /// As that is the default, any touch-enabled node shields what lies behind it.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// Offered to the touch-enabled node under the pointer, then to its touch-enabled ancestors, until one
    /// returns true.
    virtual bool onWheel(const Wheel&) { return false; }
    /// Offered to every shown node until one returns true.
    virtual bool onBackKey() { return false; }

    /// Draws the node and its children, given the state that the parent hands down.
    virtual void render(Renderer& renderer, const DrawState& parentState);

protected:
    /// Called when the node, or an ancestor, is removed for good, which may be well before its destruction.
    virtual void onRemoved() {}
    /// Draws the node itself, in its own space.
    virtual void draw(Renderer&, const DrawState&) {}
    /// The state in which this node draws itself.
    DrawState stateWithin(const DrawState& parentState) const;
    /// Draws the node between the children behind it and those in front.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

private:
    friend class Director;

    void apply(const Placement& placement);
    void attach(Node* child, int z);
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeChild(Node* child);
    void enterStage();
    void exitStage();
    void stopEverything();
    void collectActive(std::vector<Ref<Node>>& active);
    void tick(float seconds);

    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    int _z = 0;
    int _tag = kNoTag;
    std::string _name;

    Point _position;
    float _depth = 0;
    Size _size;
    Point _anchor;
    Scale _scale;
    float _rotation = 0;
    Color _tint;

    ActionList _actions;
    ActionList _timers;

    bool _onStage = false;
    bool _visible = true;
    bool _cascadesColor = false;
    bool _cascadesOpacity = false;
    bool _clipsChildren = false;
    bool _updating = false;
    bool _touchEnabled = false;
    bool _swallowsTouches = true;
};

}  // namespace engine
