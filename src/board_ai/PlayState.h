#pragma once

#include <atomic>

enum TGAME_TYPE : int { TGAME_AI, TGAME_ONLINE, TGAME_VIEW, TGAME_WATCH, TGAME_FREE_BOARD, TGAME_QUIZ };

/// Win by threes, win by fours, and an early position that cannot be lost.
enum _TQUIZTYPE : int { QUIZ_VCT, QUIZ_VCF, QUIZ_IVC };
inline constexpr int QUIZ_TYPE_COUNT = 3;

/// The state of play that the board and the computer player read, on the search thread too. The game manager
/// derives from it; a tool or a test makes one of its own.
class PlayState {
public:
    static constexpr int QUIZ_TAB_IDX = 2;
    static constexpr int NO_WINNER = -1;

    /// Makes this the current state for as long as it lives, which must be longer than any search.
    PlayState();
    ~PlayState();
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

    /// The newest state, or one with the initial values while there is none.
    static PlayState& current() { return *_pCurrent.load(std::memory_order_acquire); }

    std::atomic<TGAME_TYPE> _nGameType = TGAME_ONLINE;
    std::atomic<int> _nGameAiLevel = 0;
    std::atomic<int> _nQuizType = QUIZ_VCT;
    std::atomic<int> _nWinDolType = NO_WINNER;
    std::atomic<bool> _bPutDolEffect = true;
    std::atomic<int> MainTabIdx = 0;

private:
    struct Unregistered {};
    constexpr explicit PlayState(Unregistered) {}

    static PlayState _sInitial;
    static std::atomic<PlayState*> _pCurrent;
};
