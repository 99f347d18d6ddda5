/*
 * Keeps the links between parents and children the same on both sides, and gives back a reference
 * for each parent link that is removed. Removal can cascade: a node left without parents unlinks
 * its own children, and a node whose count reaches zero is deleted, so a pointer to it may be dead
 * after the call.
 */
#include "board_ai/search/mmBaseNode.h"

#include <algorithm>

bool mmBaseNode::addChild(mmBaseNode* child) {
    if (std::ranges::find(getChildren(), child) != getChildren().end()) return false;
    links().children.push_back(child);
    child->addParent(this);
    return true;
}

mmBaseNode::MoreLinks& mmBaseNode::links() {
    if (!_pLinks) _pLinks = std::make_unique<MoreLinks>();
    return *_pLinks;
}

void mmBaseNode::addParent(mmBaseNode* parent) {
    // The count decides, not the slot: once the first parent is gone but others remain, the slot
    // stays empty and a new parent joins the list.
    if (getParentCount() == 0) {
        _pParent = parent;
        return;
    }
    MoreLinks& more = links();
    if (!more.pOtherParents) more.pOtherParents = std::make_unique<Links>();
    more.pOtherParents->push_back(parent);
}

bool mmBaseNode::forgetChild(const mmBaseNode* child) {
    if (!_pLinks || std::erase(_pLinks->children, child) == 0) return false;
    shedLinks();
    return true;
}

void mmBaseNode::shedLinks() {
    if (_pLinks && _pLinks->pOtherParents && _pLinks->pOtherParents->empty()) _pLinks->pOtherParents.reset();
    if (_pLinks && _pLinks->children.empty() && !_pLinks->pOtherParents) _pLinks.reset();
}

int mmBaseNode::removeAllChild(const mmBaseNode* except) {
    int removed = 0;
    // A copy is walked, because each removal erases the child from the real list and can free that
    // list.
    for (mmBaseNode* child : Links(getChildren())) {
        if (child != except) removed += child->removeFromParent(this);
    }
    return removed;
}

int mmBaseNode::removeParents(const mmBaseNode* parent) {
    const auto unlinks = [&](mmBaseNode* linked) {
        return (!parent || linked == parent) && linked->forgetChild(this);
    };
    int removed = 0;
    if (_pParent && unlinks(_pParent)) {
        _pParent = nullptr;
        ++removed;
    }
    if (_pLinks) {
        if (_pLinks->pOtherParents)
            removed += static_cast<int>(std::erase_if(*_pLinks->pOtherParents, unlinks));
        shedLinks();
    }
    return removed;
}

int mmBaseNode::removeFromParent(mmBaseNode* parent) {
    const int removed = removeParents(parent);
    if (getParentCount() == 0) removeAllChild();
    // This comes last because it can delete the node; with two parents and two references, losing
    // one parent leaves it alive.
    release(removed);
    return removed;
}

void mmBaseNode::discard() {
    if (_pParent) _pParent->forgetChild(this);
    if (_pLinks) {
        for (mmBaseNode* parent : getOtherParents()) parent->forgetChild(this);
    }
    removeAllChild();
    destroy(this);
}

void mmBaseNode::release(int count) {
    _nReferences -= count;
    if (_nReferences == 0) destroy(this);
}
