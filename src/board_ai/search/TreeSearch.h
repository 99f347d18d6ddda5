#pragma once

#include <cstdint>
#include <functional>

#include "board_ai/search/kivoNodeHashMgr.h"

/// What ended a request's search: the clock, a proven result, the level's own rules (its depth, or a position
/// where more depth is not worth the wait), or the node table's budget.
enum class SearchEnd { Clock, Proven, LevelRule, Budget };

struct SSearchResult {
    int finishSteps = 0;  ///< As `kivoNode::getFinishSteps`.
    PointList line;

    /// No point when there is none.
    KIVO::POS move() const { return line.front(); }
};

/// Alpha-beta with iterative deepening over the node graph, within one request.
class TreeSearch {
public:
    /// The path starts as the game's moves. `onProgress` is called whenever there is something new to show.
    TreeSearch(SearchSession& session, const kivoNode& root, double startTime,
               std::function<void()> onProgress);

    /// Searches the root for at most so many seconds.
    SSearchResult searchTree(kivoNode& root, int maxDepth, double seconds, bool bookChoice);
    /// Searches the position after a move of the root, which learns whatever is proven there.
    void searchChild(kivoNode& root, KIVO::POS move, int maxDepth, double seconds);

    std::int64_t getVisitedCount() const { return _nVisited; }
    /// Of the last deepening; the budget whenever it has ended any search of this one.
    SearchEnd getEnd() const { return _bBudgetBound ? SearchEnd::Budget : _end; }

private:
    /// The best of a node's moves so far.
    struct Choice {
        KIVO::POS move;
        PointList rest;
        int score = -kivoNode::WIN_SCORE;
        int finishSteps = 0;
    };

    SSearchResult search(kivoNode& node, kivoNode* parent, int maxDepth, bool bookChoice);
    void deepen(SSearchResult& result, kivoNode& node, kivoNode* parent, int firstDepth, int maxDepth);
    bool isDeepEnough(const kivoNode& node, int depth) const;
    static bool needsAnotherPass(SSearchResult& result, const kivoNode& node);
    static bool chooseFromBook(SSearchResult& result, const kivoNode& node);

    // Scores are those of the side to move at the node.
    int minimaxFront(kivoNode& node, kivoNode* parent, int depth, int alpha, int beta);
    int minimax(kivoNode& node, kivoNode* parent, int depth, int alpha, int beta);
    static void ensureCandidates(kivoNode& node);
    int searchMoves(kivoNode& node, int depth, int alpha, int beta);
    static PointList takeMoves(PointList& untried, int depth);
    bool tryMove(kivoNode& node, KIVO::POS move, int depth, int alpha, int beta, Choice& best);

    void addDatabase(kivoNode& node);
    static bool checkParentWin(kivoNode& parent, KIVO::POS move, const kivoNode& lost);
    static bool checkParentLose(kivoNode& parent, KIVO::POS move, const kivoNode& won);

    SearchSession& _session;
    kivoNodeHashMgr& _table;
    double _fStartTime;
    std::function<void()> _fnProgress;
    PointList _path;
    std::int64_t _nVisited = 0;
    SearchEnd _end = SearchEnd::LevelRule;
    bool _bBudgetBound = false;
    bool _bNewSearch = true;  ///< Until the first stage has made room.
};
