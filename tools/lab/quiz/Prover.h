#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "board_ai/board/kivoBoard.h"

namespace lab {

/// Proves forced wins. Only the attacker's choice is narrowed: the defender gets every legal move, played on
/// the game's own board, which alone says what is forbidden and what is a five.
///
/// That is slow, so a sketch goes first, which tries the likely defences only and trusts transpositions. The
/// proof follows the moves that the sketch suggests and takes nothing else from it.
///
/// A length counts the plies up to the five, the defender's delaying fours among them; 0 is no win.
class Prover {
public:
    /// The shortest wins that start with a four and with a three.
    static constexpr int kWinByFour = 3;
    static constexpr int kWinByThree = 5;

    /// What each move of the attacker must make, unless it blocks a four.
    enum class Attack { Fours, ThreesAndFours };

    /// Thrown by any operation once the prover has played more stones than its budget.
    struct OutOfBudget {};

    Prover(Attack attack, std::int64_t budget) : _attack(attack), _budget(budget) {}

    /// The length of the shortest win of the side to move.
    int shortestWin(const kivoBoard& board, int maxPlies);
    /// What the sketch takes that length to be. It may be too short, or a win where there is none.
    int guessShortestWin(const kivoBoard& board, int maxPlies);

    /// Whether the move wins within so many plies. It need not be a threat itself.
    bool winsWith(const kivoBoard& board, KIVO::POS move, int plies);
    /// The length of the shortest win that starts with the move.
    int shortestWinWith(const kivoBoard& board, KIVO::POS move, int maxPlies);

    /// The moves that the attacker has to choose from, the most promising first.
    PointList attacks(const kivoBoard& board) const;
    /// The moves that the sketch gives the defender: none when a five cannot be stopped.
    static PointList likelyDefences(const kivoBoard& board);

private:
    enum class Rigour { Sketch, Proof };

    /// What the sketch knows of a position with the attacker to move.
    struct Bounds {
        int notWithin = 0;
        int within = KIVO::POINT_COUNT;
    };

    bool wins(const kivoBoard& board, int plies, Rigour rigour);
    bool sketchWins(const kivoBoard& board, const PointList& moves, int plies);
    bool anyWins(const kivoBoard& board, const PointList& moves, int plies, Rigour rigour);

    // The defender is to move in these.
    bool loses(const kivoBoard& board, int plies, Rigour rigour, bool needsThreat = true);
    bool isThreatened(const kivoBoard& board);
    bool everyMoveLoses(const kivoBoard& board, int plies);
    bool allLose(const kivoBoard& board, const PointList& moves, int plies, Rigour rigour);

    kivoBoard after(const kivoBoard& board, KIVO::POS move);

    Attack _attack;
    std::int64_t _budget;
    std::unordered_map<PositionKey, Bounds, PositionKey::Hash> _sketched;
    /// Proven losses, by game record: black's marks can depend on the order of the moves.
    std::unordered_map<std::string, int> _lostWithin;
};

}  // namespace lab
