#include "board_ai/search/kivoNodeHashMgr.h"

#include <utility>

#include "board_ai/books/BookBatch.h"

using namespace KIVO;

// The books are made first, so that they are still there when the last nodes are saved.
kivoNodeHashMgr::kivoNodeHashMgr() {
    kivoNewDB::getInstance();
    kivoBestDB::getInstance();
}

kivoNodeHashMgr::~kivoNodeHashMgr() {
    clear();
}

kivoNode* kivoNodeHashMgr::getNode(const kivoBoard& board, bool findOnly) {
    const NodeTableLock lock;
    if (findOnly) return findNode(board.getKey());

    SearchSession::breakOff();
    kivoNode* node = findNode(board.getKey());
    const bool existed = node != nullptr;
    if (existed) {
        node->follow(board);
    } else {
        node = addNode(std::make_unique<kivoNode>(board));
    }

    kivoNode* previous = board.getDolCnt() > 0 ? getParentNode(board, board.getLastPos()) : nullptr;
    if (previous) {
        if (previous->addChild(node) && existed) node->retain();
        const BookBatch batch;
        freeBranches(*previous, node);
    }
    return node;
}

kivoNode* kivoNodeHashMgr::getNode(kivoNode* parent, POS pos) {
    const NodeTableLock lock;
    if (!parent->getBoard().isPlayable(pos)) return nullptr;

    if (kivoNode* known = findNode(parent->getKey().after(pos))) {
        if (parent->addChild(known)) known->retain();
        known->getCandidate();
        return known;
    }
    kivoNode* node = addNode(std::make_unique<kivoNode>(*parent, pos));
    parent->addChild(node);
    node->getCandidate();
    node->memoryClear();
    return node;
}

kivoNode* kivoNodeHashMgr::findNode(const PositionKey& key) const {
    const auto found = _nodes.find(key);
    return found == _nodes.end() ? nullptr : found->second;
}

void kivoNodeHashMgr::clear() {
    const NodeTableLock lock;
    SearchSession::breakOff();
    const BookBatch batch;
    for (const auto& [key, node] : std::exchange(_nodes, {})) {
        node->_pTable = nullptr;
        delete node;
    }
}

void kivoNodeHashMgr::makeRoom(const kivoNode* keep) {
    for (bool provenToo : {false, true}) {
        while (size() > _nBudget / 2 && freeLeaves(keep, provenToo)) {
        }
    }
}

kivoNode* kivoNodeHashMgr::addNode(std::unique_ptr<kivoNode> node) {
    _nodes.emplace(node->getKey(), node.get());
    node->_pTable = this;
    ++_nCreated;
    return node.release();
}

// What `removeAllChild` does, but from the leaves up, so that a break can end it at any point and leave a
// whole graph: a full table takes a tenth of a second to free.
bool kivoNodeHashMgr::freeBranches(mmBaseNode& parent, const mmBaseNode* except) {
    for (mmBaseNode* child : mmBaseNode::Links(parent.getChildren())) {
        if (child == except) continue;
        if (child->getParents().size() == 1 && !freeBranches(*child, nullptr)) return false;
        if (SearchSession::isAbandoned()) return false;
        child->removeFromParent(&parent);
    }
    return true;
}

// False when there was nothing to free, or after a break.
bool kivoNodeHashMgr::freeLeaves(const kivoNode* keep, bool provenToo) {
    std::vector<kivoNode*> leaves;
    for (const auto& [key, node] : _nodes) {
        if (node != keep && node->getChildren().empty() && (provenToo || !node->isfinished()))
            leaves.push_back(node);
    }
    for (kivoNode* leaf : leaves) {
        if (SearchSession::isAbandoned()) return false;
        if (size() > _nBudget / 2 && leaf->getChildren().empty()) leaf->discard();
    }
    return !leaves.empty();
}
