#pragma once

#include <cstdint>
#include <future>
#include <unordered_set>
#include <vector>

#include "_common/Singleton.h"
#include "board_ai/search/SearchSession.h"
#include "board_ai/search/kivoNode.h"

/// The table that makes the search a graph: one node for each position, whatever the order of its moves.
///
/// Outside a search, hold a `NodeTableLock` from asking for a node until you have done with it. What can
/// delete nodes breaks a running search off first; everything else only pauses it.
class kivoNodeHashMgr : public Singleton<kivoNodeHashMgr> {
public:
    /// A search stops deepening at this many nodes, about 350 bytes each with their share of the table: a
    /// guard that keeps the graph within about 290 MB. At their real limits levels 5 and 6 make up to about
    /// 300,000 nodes before the clock ends them, so on a machine even twice as fast the clock still comes
    /// first.
    static constexpr int DEFAULT_NODE_BUDGET = 800'000;
    /// Before a search the table is thinned out to this many nodes under the default budget, and to half of
    /// any other. In a game what the earlier moves leave then adds little to what the next search makes.
    static constexpr int NODES_KEPT_BETWEEN_SEARCHES = 20'000;
    /// The table has room for this many nodes without growing: more than a search makes at the real limits.
    static constexpr int NODES_RESERVED = 400'000;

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
    /// Frees leaves other than `keep`, the unproven first, until no more nodes are left than the budget keeps
    /// before a search, or for a later stage of the same search, than half the budget. Between stages only.
    void makeRoom(const kivoNode* keep, bool newSearch);

private:
    friend class kivoNode;
    /// The nodes hold their keys, so the table is a set of nodes that is searched by key. The hashes are
    /// those of the keys, and kept beside the nodes, so the order of a walk is that of a map by key.
    struct NodeHash {
        using is_transparent = void;
        // Not noexcept: that keeps the hash of each entry with it, which saves a key for each comparison.
        std::size_t operator()(const kivoNode* node) const {
            return PositionKey::Hash()(node->getKnownKey());
        }
        std::size_t operator()(const PositionKey& key) const { return PositionKey::Hash()(key); }
    };
    struct NodeEqual {
        using is_transparent = void;
        bool operator()(const kivoNode* a, const kivoNode* b) const { return a == b; }
        bool operator()(const PositionKey& key, const kivoNode* node) const {
            return key.moveCount == node->getDolCnt() && key == node->getKey();
        }
        bool operator()(const kivoNode* node, const PositionKey& key) const { return (*this)(key, node); }
    };
    using Nodes = std::unordered_set<kivoNode*, NodeHash, NodeEqual, NodePoolAllocator<kivoNode*>>;

    /// Empties the table, whose buckets stay for the next nodes: the walk and the clearing of them take a
    /// while for a full table, but less than making new ones.
    std::vector<kivoNode*> takeAllNodes();
    static void deleteNodes(const std::vector<kivoNode*>& nodes, bool save);

    kivoNode* addNode(std::unique_ptr<kivoNode> node);
    void removeNodeFromHash(kivoNode* node) { _nodes.erase(node); }
    static bool freeBranches(mmBaseNode& parent, const mmBaseNode* except);
    bool isCrowded(int most) const { return size() > most; }
    bool freeLeaves(const kivoNode* keep, bool provenToo, int most);

    Nodes _nodes;
    std::future<void> _deletion;  ///< Of the nodes that `clearInBackground` took out last.
    std::int64_t _nCreated = 0;
    int _nBudget = 0;
    int _nKept = 0;  ///< The nodes left before a search.
};
