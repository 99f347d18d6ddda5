#pragma once

#include <array>

#include "lab/quiz/Table.h"

namespace lab {

/// A game between two lower levels of the computer, chosen by chance, from an opening chosen by chance. They
/// see a few moves ahead and now and then slip, so they leave each other wins to find, as people do.
class SelfPlay {
public:
    explicit SelfPlay(Table& table);

    /// Plays one move; false when the game is over.
    bool advance();

    /// Takes back the last few moves, and makes the next one differently.
    void takeBack();

    const kivoBoard& board() const { return _board; }

private:
    KIVO::POS chooseMove();
    KIVO::POS chooseOpeningMove() const;

    Table& _table;
    std::array<int, 2> _levels;
    kivoBoard _board;
    bool _slipsNext = false;
};

}  // namespace lab
