#include "board_ai/search/mmBaseNode.h"

#include <algorithm>

bool mmBaseNode::addChild(mmBaseNode* child) {
    if (std::ranges::find(_children, child) != _children.end()) return false;
    _children.push_back(child);
    child->addParent(this);
    return true;
}

void mmBaseNode::addParent(mmBaseNode* parent) {
    if (!_pParent && !_pOtherParents) {
        _pParent = parent;
        return;
    }
    if (!_pOtherParents) _pOtherParents = std::make_unique<Links>();
    _pOtherParents->push_back(parent);
}

int mmBaseNode::removeAllChild(const mmBaseNode* except) {
    int removed = 0;
    for (mmBaseNode* child : Links(_children)) {
        if (child != except) removed += child->removeFromParent(this);
    }
    return removed;
}

int mmBaseNode::removeParents(const mmBaseNode* parent) {
    const auto unlinks = [&](mmBaseNode* linked) {
        return (!parent || linked == parent) && std::erase(linked->_children, this) > 0;
    };
    int removed = 0;
    if (_pParent && unlinks(_pParent)) {
        _pParent = nullptr;
        ++removed;
    }
    if (_pOtherParents) {
        removed += static_cast<int>(std::erase_if(*_pOtherParents, unlinks));
        if (_pOtherParents->empty()) _pOtherParents.reset();
    }
    return removed;
}

int mmBaseNode::removeFromParent(mmBaseNode* parent) {
    const int removed = removeParents(parent);
    if (getParentCount() == 0) removeAllChild();
    release(removed);
    return removed;
}

void mmBaseNode::discard() {
    if (_pParent) std::erase(_pParent->_children, this);
    if (_pOtherParents) {
        for (mmBaseNode* parent : *_pOtherParents) std::erase(parent->_children, this);
    }
    removeAllChild();
    delete this;
}

void mmBaseNode::release(int count) {
    _nReferences -= count;
    if (_nReferences == 0) delete this;
}
