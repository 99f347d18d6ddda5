#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>

#include "_common/Singleton.h"
#include "board_ai/search/SearchSession.h"
#include "board_ai/search/kivoNode.h"

/// The table that makes the search a graph: one node for each position, whatever the order of its moves.
///
/// Outside a search, hold a `NodeTableLock` from asking for a node until you have done with it. What can
/// delete nodes breaks a running search off first; everything else only pauses it.
class kivoNodeHashMgr : public Singleton<kivoNodeHashMgr> {
public:
    /// A search stops deepening at this many nodes, which take about a kilobyte each.
    static constexpr int DEFAULT_NODE_BUDGET = 150'000;

    kivoNodeHashMgr();
    ~kivoNodeHashMgr() override;

    /// With `findOnly`, the position's node or null. Otherwise the game moves on to this position: its node
    /// is made if need be and takes over the board's move order, and the branches not taken are freed.
    kivoNode* getNode(const kivoBoard& board, bool findOnly);

    /// The node after a move, linked under its parent and with its candidates; null for a refused point.
    kivoNode* getNode(kivoNode* parent, KIVO::POS pos);

    kivoNode* findNode(const PositionKey& key) const;
    /// The node of the position without the stone on a point, or null.
    kivoNode* getParentNode(const kivoBoard& board, KIVO::POS pos) const {
        return findNode(board.getKey().before(pos));
    }
    kivoNode* getParentNode(const kivoNode* node, KIVO::POS pos) const {
        return findNode(node->getKey().before(pos));
    }

    /// Deletes every node, which saves what they have proven.
    void clear();
    /// The same for the main thread, which a full table would hold up for several frames: the table is empty
    /// on return, and another thread saves and deletes the nodes. `clear` also waits for that one.
    void clearInBackground();

    int size() const { return static_cast<int>(_nodes.size()); }
    /// How many nodes have ever been made.
    std::int64_t getCreatedCount() const { return _nCreated; }

    void setNodeBudget(int nodes);
    bool isFull() const { return size() >= _nBudget; }
    /// Frees leaves other than `keep`, the unproven first, until half the budget is free. Between searches
    /// only.
    void makeRoom(const kivoNode* keep);

private:
    friend class kivoNode;
    using Nodes = std::unordered_map<PositionKey, kivoNode*, PositionKey::Hash>;

    Nodes takeAllNodes();
    static void deleteNodes(Nodes nodes, bool save);

    kivoNode* addNode(std::unique_ptr<kivoNode> node);
    void removeNodeFromHash(const kivoNode* node) { _nodes.erase(node->getKey()); }
    static bool freeBranches(mmBaseNode& parent, const mmBaseNode* except);
    bool isCrowded() const { return size() > _nBudget / 2; }
    bool freeLeaves(const kivoNode* keep, bool provenToo);

    Nodes _nodes;
    std::future<void> _deletion;  ///< Of the nodes that `clearInBackground` took out last.
    std::int64_t _nCreated = 0;
    int _nBudget = 0;
};
