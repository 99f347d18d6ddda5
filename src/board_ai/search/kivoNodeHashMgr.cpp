#include "board_ai/search/kivoNodeHashMgr.h"

#include <algorithm>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "board_ai/books/BookBatch.h"

using namespace KIVO;

namespace {

// Freeing a branch returns tens of thousands of small blocks at once. glibc keeps such blocks in fast bins,
// unmerged, until a later large request or free merges them all in one go: a pause of tens of milliseconds
// that a break of the search would wait for. Without fast bins each block is merged as it is freed.
void mergeFreedBlocksAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}

}  // namespace

// The books are made first, so that they are still there when the last nodes are saved.
kivoNodeHashMgr::kivoNodeHashMgr() {
    mergeFreedBlocksAtOnce();
    kivoNewDB::getInstance();
    kivoBestDB::getInstance();
    setNodeBudget(DEFAULT_NODE_BUDGET);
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
    const kivoBoard& board = parent->getBoard();
    if (!board.isPlayable(pos)) return nullptr;

    if (kivoNode* known = findNode(board.getKey().after(pos))) {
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
    return found == _nodes.end() ? nullptr : *found;
}

void kivoNodeHashMgr::clear() {
    const NodeTableLock lock;
    const std::vector<kivoNode*> nodes = takeAllNodes();
    if (_deletion.valid()) _deletion.get();
    deleteNodes(nodes, kivoNode::keepsBooks());
}

// The caller gets a new table at once and leaves even the walk of the old one to the other thread.
void kivoNodeHashMgr::clearInBackground() {
    const NodeTableLock lock;
    SearchSession::breakOff();
    if (_nodes.empty()) return;
    Nodes taken = std::exchange(_nodes, {});
    setNodeBudget(_nBudget);

    // Whether to save is decided here, since the next game is about to change the level.
    auto deleteInTurn = [](std::future<void> earlier, Nodes nodes, bool save) {
        if (earlier.valid()) earlier.get();
        deleteNodes({nodes.begin(), nodes.end()}, save);
    };
    _deletion = std::async(std::launch::async, deleteInTurn, std::move(_deletion), std::move(taken),
                           kivoNode::keepsBooks());
}

std::vector<kivoNode*> kivoNodeHashMgr::takeAllNodes() {
    SearchSession::breakOff();
    if (_nodes.empty()) return {};
    std::vector<kivoNode*> nodes(_nodes.begin(), _nodes.end());
    _nodes.clear();
    return nodes;
}

// Needs no lock: nothing else knows these nodes any more, and the books have their own.
void kivoNodeHashMgr::deleteNodes(const std::vector<kivoNode*>& nodes, bool save) {
    const BookBatch batch;
    for (kivoNode* node : nodes) {
        if (save) node->saveBook();
        node->_bDismissed = true;
        delete node;
    }
}

void kivoNodeHashMgr::setNodeBudget(int nodes) {
    const NodeTableLock lock;
    _nBudget = nodes;
    _nKept = nodes == DEFAULT_NODE_BUDGET ? NODES_KEPT_BETWEEN_SEARCHES : nodes / 2;
    // Growing a large table in the middle of a search would hold up a break, and room for the whole budget
    // would keep the main thread waiting when it clears the table.
    _nodes.reserve(std::min(nodes, NODES_RESERVED));
}

void kivoNodeHashMgr::makeRoom(const kivoNode* keep, bool newSearch) {
    // What the search's own earlier stages found is worth more than what the game's earlier moves left.
    const int most = newSearch ? _nKept : _nBudget / 2;
    for (bool provenToo : {false, true}) {
        while (isCrowded(most) && freeLeaves(keep, provenToo, most)) {
        }
    }
}

kivoNode* kivoNodeHashMgr::addNode(std::unique_ptr<kivoNode> node) {
    _nodes.insert(node.get());
    node->_bInTable = true;
    ++_nCreated;
    return node.release();
}

// What `removeAllChild` does, but from the leaves up, so that a break can end it at any point and leave a
// whole graph: a full table takes a tenth of a second to free.
bool kivoNodeHashMgr::freeBranches(mmBaseNode& parent, const mmBaseNode* except) {
    for (mmBaseNode* child : mmBaseNode::Links(parent.getChildren())) {
        if (child == except) continue;
        if (child->getParentCount() == 1 && !freeBranches(*child, nullptr)) return false;
        if (SearchSession::isAbandoned()) return false;
        child->removeFromParent(&parent);
    }
    return true;
}

// False when there was nothing to free, or after a break. It goes by buckets, because a walk of the whole
// table takes too long not to pause, and no iterator would survive a visitor who adds a node.
bool kivoNodeHashMgr::freeLeaves(const kivoNode* keep, bool provenToo, int most) {
    const auto isSpare = [&](const auto& entry) {
        const kivoNode* node = entry;
        return node != keep && node->getChildren().empty() && (provenToo || !node->isfinished());
    };
    const int sizeBefore = size();
    for (std::size_t bucket = 0; bucket < _nodes.bucket_count() && isCrowded(most); ++bucket) {
        if (SearchSession::isAbandoned()) return false;
        const auto spare = std::find_if(_nodes.begin(bucket), _nodes.end(bucket), isSpare);
        if (spare != _nodes.end(bucket)) (*spare)->discard();
    }
    return size() < sizeBefore;
}
