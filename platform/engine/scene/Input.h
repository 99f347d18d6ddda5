#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Routes fingers, the wheel, the back key and the keyboard to the nodes on stage.
class Input {
public:
    /// `roots` gives the trees that take input at present, from back to front.
    explicit Input(std::function<std::vector<Node*>()> roots) : _roots(std::move(roots)) {}

    // From the window or a test; positions are in the scene's space.

    void touchDown(int id, Point position);
    void touchMove(int id, Point position);
    void touchUp(int id, Point position);
    void cancelTouches();
    /// Cancels the touches of receivers that have left the stage, and lets go of those.
    void dropAbsentReceivers();
    void wheel(const Wheel& wheel);
    void backKey();

    /// The touch-enabled nodes that a touch at this point would be offered to, from front to back.
    std::vector<Ref<Node>> nodesAt(Point position) const;

    /// Gives the keyboard to a receiver, which must end its editing before it is destroyed.
    /// The input method shows its candidates beside `area` of the scene.
    void beginEditing(TextReceiver& receiver, const Rect& area);
    /// Does nothing unless `receiver` has the keyboard.
    void endEditing(const TextReceiver& receiver);
    /// Null when nothing is being edited.
    TextReceiver* textReceiver() const { return _textReceiver; }
    const Rect& editingArea() const { return _editingArea; }

private:
    struct Finger {
        Touch touch;
        std::vector<Ref<Node>> receivers;
    };

    using Handler = void (Node::*)(const Touch&);

    std::vector<Node*> shownNodes() const;
    void deliver(const Finger& finger, Handler handler);
    void cancel(int id);
    void dropReceiver(int id, const Node* node);
    bool isReceiver(int id, const Node* node) const;

    std::function<std::vector<Node*>()> _roots;
    std::map<int, Finger> _fingers;
    TextReceiver* _textReceiver = nullptr;
    Rect _editingArea;
};

}  // namespace engine
