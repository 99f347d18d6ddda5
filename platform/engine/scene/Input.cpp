/*
 * Hands touches, the wheel, the back key and the text keyboard to nodes, asking the topmost root
 * first. Each finger has a list of receivers, filled when it goes down; later events go only to
 * those, wherever the finger moves. A receiver that leaves the stage is sent a cancellation
 * instead of the end.
 */
#include "engine/scene/Input.h"

#include <algorithm>

// A handler may do anything, down to ending the very touch that it is told about. So every loop here runs
// over a copy, and looks again before each call.

namespace engine {
namespace {

// Starts at the parent, because a node's own clipping concerns only its children.
bool isClippedAway(const Node& node, Point position) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !above->worldBounds().contains(position)) return true;
    }
    return false;
}

// Lets a list scroll when the pointer is over one of its rows: the row declines and its ancestors
// are asked.
bool offerWheelUpwards(Node* node, const Wheel& wheel) {
    for (; node; node = node->parent()) {
        if (node->isTouchEnabled() && node->onWheel(wheel)) return true;
    }
    return false;
}

}  // namespace

std::vector<Node*> Input::shownNodes() const {
    std::vector<Node*> roots = _roots();
    std::ranges::reverse(roots);
    std::vector<Node*> nodes;
    for (Node* root : roots) root->collectVisible(nodes);
    return nodes;
}

std::vector<Ref<Node>> Input::nodesAt(Point position) const {
    std::vector<Ref<Node>> hit;
    for (Node* node : shownNodes()) {
        if (node->isTouchEnabled() && node->hitTest(position) && !isClippedAway(*node, position))
            hit.emplace_back(node);
    }
    return hit;
}

void Input::touchDown(int id, Point position) {
    // If the same id is still down, its old receivers are told before the entry is replaced.
    cancel(id);
    const Touch touch{id, position, position};
    _fingers[id] = {touch, {}};
    for (const Ref<Node>& node : nodesAt(position)) {
        // The handler before may have cancelled this finger.
        if (!_fingers.contains(id)) return;
        if (!node->isOnStage() || isReceiver(id, node)) continue;
        // Entered before the call, so that a cancellation from inside the handler reaches this
        // node too.
        _fingers[id].receivers.push_back(node);
        if (!node->onTouchBegan(touch)) {
            dropReceiver(id, node);
        } else if (node->swallowsTouches()) {
            return;
        }
    }
}

void Input::touchMove(int id, Point position) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) return;
    Touch& touch = found->second.touch;
    if (position == touch.position) return;
    touch.position = position;

    // A copy, because a handler may erase the entry that `touch` refers to.
    const Finger finger = found->second;
    for (Node* node : finger.receivers) {
        if (node->isOnStage() && isReceiver(id, node)) node->onTouchMoved(finger.touch);
    }
}

void Input::touchUp(int id, Point position) {
    // Receivers see the final position as a move first. A handler may end the touch there, and
    // then nothing is left to extract.
    touchMove(id, position);
    if (const auto lifted = _fingers.extract(id)) deliver(lifted.mapped(), &Node::onTouchEnded);
}

void Input::cancel(int id) {
    // Taken out before delivery, so that a handler which cancels again finds nothing and no
    // receiver is told twice.
    if (const auto lifted = _fingers.extract(id)) deliver(lifted.mapped(), &Node::onTouchCancelled);
}

void Input::deliver(const Finger& finger, Handler handler) {
    for (Node* node : finger.receivers)
        (node->*(node->isOnStage() ? handler : &Node::onTouchCancelled))(finger.touch);
}

void Input::cancelTouches() {
    while (!_fingers.empty()) cancel(_fingers.begin()->first);
}

void Input::dropAbsentReceivers() {
    for (const auto& [id, finger] : std::map(_fingers)) {
        for (Node* node : finger.receivers) {
            if (node->isOnStage() || !isReceiver(id, node)) continue;
            // Dropped before the call, so the node hears of it once; the finger's other receivers
            // carry on.
            dropReceiver(id, node);
            node->onTouchCancelled(finger.touch);
        }
    }
}

bool Input::isReceiver(int id, const Node* node) const {
    const auto found = _fingers.find(id);
    return found != _fingers.end() &&
           std::ranges::any_of(found->second.receivers, [node](const Node* other) { return other == node; });
}

void Input::dropReceiver(int id, const Node* node) {
    const auto found = _fingers.find(id);
    if (found != _fingers.end())
        std::erase_if(found->second.receivers, [node](const Node* other) { return other == node; });
}

void Input::wheel(const Wheel& wheel) {
    for (Node* node : nodesAt(wheel.position)) {
        // A node that swallows touches also shields what lies beneath it from the wheel, even if
        // nobody used it.
        if (offerWheelUpwards(node, wheel) || node->swallowsTouches()) return;
    }
}

void Input::backKey() {
    for (Node* node : shownNodes()) {
        if (node->isOnStage() && node->onBackKey()) return;
    }
}

void Input::beginEditing(TextReceiver& receiver, const Rect& area) {
    _editingArea = area;
    // Replaced before the former receiver is told, so that its own `endEditing` does not end the
    // new editing. Beginning again with the same receiver only changes the area.
    TextReceiver* former = std::exchange(_textReceiver, &receiver);
    if (former && former != &receiver) former->onKeyboardLost();
}

void Input::endEditing(const TextReceiver& receiver) {
    // Ignores a receiver that has already been replaced. The pointer does not own, so a receiver
    // must end its editing before it is destroyed.
    if (_textReceiver == &receiver) _textReceiver = nullptr;
}

}  // namespace engine
