#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardPicture.h"
#include "game/board/WinSearchWalk.h"

class boardDBData;
class gameArea;
class kivoMiniMaxAI;
struct kivoFinishedPos;

/// The board view. In a game it is the one place where a stone enters the position: it asks the computer for
/// its moves, places them and draws what the search has found. Main thread only.
class badukBoard : public BoardPicture {
public:
    /// Without an area the board is only a picture, which leaves the game's state, sounds and search alone.
    static badukBoard* create(const std::string& record, gameArea* area = nullptr);
    badukBoard();
    ~badukBoard() override;
    bool init(const std::string& record, gameArea* area = nullptr);

    // Play.

    /// Empties the board and the node table.
    void reset();
    /// Starts a game; a computer that has black opens after a second.
    void game();
    /// Plays the side to move on a point that the caller has checked.
    void putDol(const KIVO::POS& pos);
    /// Takes back one move; false when only the preset stones are left.
    bool undo();

    // The computer player.

    /// Asks about the position shown, whoever is to move in it.
    void startThinkingNext();
    void RetryThink();
    /// Withdraws this board's request. No reply to it arrives afterwards, not even one that is on its way.
    void stopAiThink();
    bool isSearching() const;

    // Analysis, on the free board and in quizzes.

    /// Marks the moves known to win or lose; true when one wins.
    bool showWinLosePos(bool show);
    void showCandidatePos(bool show);
    void showWinFlowPos(bool show);
    /// Marks a point for a moment as being examined.
    void showThinkingPos(KIVO::POS pos);
    /// Starts the free board's search for a win, and takes its next step.
    void searchWinPosInFreeBoardS();
    void searchWinPosInFreeBoardN();

    // Edits of the books at the cursor.

    void rmBest();
    void insBest();
    void rmWL();

protected:
    void bringIntoView(KIVO::POS pos) override;

private:
    struct SReply;
    using ReplyHandler = void (badukBoard::*)(const SReply&);
    using Marks = std::vector<Node*>;

    bool isComputerToMove() const;
    void putFirstDol();
    void ask(const kivoBoard& position, bool prepass, ReplyHandler handler);
    void onReply(const SReply& reply);
    void onMatchReply(const SReply& reply);
    void reportLostWin(const SReply& reply);
    void onQuizReply(const SReply& reply);
    void putComputerDol(KIVO::POS pos);
    void onAnalysis(const SReply& reply);
    void onWinSearchReply(const SReply& reply);

    bool isAnalysed() const;
    bool showQuizHint(boardDBData record);
    void markResult(const boardDBData& record, const kivoFinishedPos& result);
    Node* addMark(const char* frame, KIVO::POS pos, engine::Placement look);
    void editBook(void (boardDBData::*edit)(KIVO::POS));

    gameArea* _pArea = nullptr;
    Marks _vecWinFlow;
    Marks _vecWinLose;
    Marks _vecCandidate;
    WinSearchWalk _winSearch;
    int _nRetryCnt = 0;
    /// Guards what is on its way to this board: the replies to the request, or the computer's first stone.
    engine::Lifetime _pending;
    /// Null in a picture.
    std::unique_ptr<kivoMiniMaxAI> _pAI;
};
