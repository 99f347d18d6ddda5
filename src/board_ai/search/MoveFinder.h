#pragma once

#include <optional>

#include "board_ai/search/TreeSearch.h"

/// What a tool may set in place of the level's own values.
struct SThinkOptions {
    std::optional<double> timeLimit;
    std::optional<int> depth;
    /// Whether a move is held back until the minimum thinking time has passed.
    bool holdsMove = true;
};

/// The work on one request, from the game's board to a legal move, on the thread of the session.
class MoveFinder {
public:
    /// Sets the session's deadline, counted from `startTime`, and moves the node table on to the position.
    MoveFinder(
        SearchSession& session, const kivoBoard& board, double startTime, const SThinkOptions& options = {},
        std::function<void()> onProgress = [] {});

    /// The time that the computer has to judge a move in a quiz of that `_TQUIZTYPE`.
    static double getQuizSeconds(int quizType);

    /// After moves were taken back: drops the results that earlier searches computed from here on.
    void forgetResults();

    /// No move after a break, or when no point is left to play.
    SSearchResult find(bool prepass);

    /// Enters the winner's moves of the game so far into the best-move book.
    void saveBestFlowToDB(const SSearchResult& result);

    std::int64_t getVisitedCount() const { return _search.getVisitedCount(); }
    /// What ended the search of the last `find`.
    SearchEnd getEnd() const { return _end; }

private:
    double getTimeLimit() const;
    void generateRootCandidates();

    bool wantsPrepass(bool requested) const;
    bool continuesPrepass() const;
    void generateChildren();
    void searchLastCandidates();

    void avoidKnownLoss(SSearchResult& result) const;
    KIVO::POS findAnyMove() const;

    SearchSession& _session;
    const kivoBoard& _board;
    std::function<void()> _fnProgress;
    double _fLevelSeconds;  ///< The level's time limit, or what stands in for it.
    double _fTimeScale;     ///< That time as a share of the level's own.
    int _nDepth;
    SearchEnd _end = SearchEnd::LevelRule;
    kivoNode& _root;
    TreeSearch _search;
};
