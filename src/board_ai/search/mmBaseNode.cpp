#include "board_ai/search/mmBaseNode.h"

#include <algorithm>

bool mmBaseNode::addChild(mmBaseNode* child) {
    if (std::ranges::find(_children, child) != _children.end()) return false;
    _children.push_back(child);
    child->_parents.push_back(this);
    return true;
}

int mmBaseNode::removeAllChild(const mmBaseNode* except) {
    int removed = 0;
    for (mmBaseNode* child : Links(_children)) {
        if (child != except) removed += child->removeFromParent(this);
    }
    return removed;
}

int mmBaseNode::removeFromParent(mmBaseNode* parent) {
    const auto unlinks = [&](mmBaseNode* linked) {
        return (!parent || linked == parent) && std::erase(linked->_children, this) > 0;
    };
    const int removed = static_cast<int>(std::erase_if(_parents, unlinks));
    if (_parents.empty()) removeAllChild();
    release(removed);
    return removed;
}

void mmBaseNode::discard() {
    for (mmBaseNode* parent : _parents) std::erase(parent->_children, this);
    removeAllChild();
    delete this;
}

void mmBaseNode::release(int count) {
    _nReferences -= count;
    if (_nReferences == 0) delete this;
}
