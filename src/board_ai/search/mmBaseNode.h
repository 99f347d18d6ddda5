#pragma once

#include <memory>
#include <vector>

#include "board_ai/search/NodePool.h"

/// A reference-counted node of a graph, linked to its parents and children both ways. It has one reference
/// from its creation, and whoever links it under a further parent takes another.
class mmBaseNode {
public:
    using Links = std::vector<mmBaseNode*>;

    mmBaseNode() = default;
    mmBaseNode(const mmBaseNode&) = delete;
    mmBaseNode& operator=(const mmBaseNode&) = delete;

    void retain() { ++_nReferences; }
    /// Deletes the node with its last reference.
    void release() { release(1); }

    int getParentCount() const { return (_pParent ? 1 : 0) + static_cast<int>(getOtherParents().size()); }
    const Links& getChildren() const { return _pLinks ? _pLinks->children : NO_LINKS; }

    /// Links a child without taking a reference; false when it is one already.
    bool addChild(mmBaseNode* child);

    /// Unlinks every child but one, and answers the number of links removed.
    int removeAllChild(const mmBaseNode* except = nullptr);

    /// Removes the link to a parent, or to all for null, and a reference for each; answers their number. A
    /// node that is left without parents lets go of its children.
    int removeFromParent(mmBaseNode* parent);

    /// Unlinks and deletes the node, whatever its references.
    void discard();

protected:
    // Not virtual: a search has hundreds of thousands of nodes, all of one kind, which `destroy` deletes.
    ~mmBaseNode() = default;

private:
    /// Deletes a node as what it is.
    static void destroy(mmBaseNode* node);
    void release(int count);
    void addParent(mmBaseNode* parent);
    /// Unlinks the parents that match, from their side too, and answers their number.
    int removeParents(const mmBaseNode* parent);

    /// The links of a node that has children, or more than one parent.
    struct MoreLinks {
        KIVO_POOLED(MoreLinks)

        Links children;
        /// Fewer still have a second parent.
        std::unique_ptr<Links> pOtherParents;
    };
    static inline const Links NO_LINKS;

    const Links& getOtherParents() const {
        return _pLinks && _pLinks->pOtherParents ? *_pLinks->pOtherParents : NO_LINKS;
    }

    MoreLinks& links();
    /// Unlinks a child from this side, and lets the lists go when they are empty; false when it was none.
    bool forgetChild(const mmBaseNode* child);
    void shedLinks();

    // Nearly every node is a leaf with one parent, which needs no lists.
    mmBaseNode* _pParent = nullptr;
    std::unique_ptr<MoreLinks> _pLinks;
    int _nReferences = 1;
};
