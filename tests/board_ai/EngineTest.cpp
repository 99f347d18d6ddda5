/*
 * Builds positions for the tests: a text picture is played cell by cell on a real board while its
 * letters are noted in a map, and point lists become sets that compare without regard to order.
 */
#include "board_ai/EngineTest.h"

#include <cctype>

using namespace KIVO;

Diagram::Diagram(std::string_view picture, TDOLTYPE turn, POS origin) {
    const auto passTo = [this](TDOLTYPE colour) {
        // A move to NO_POS passes the turn, so two X cells in a row get a white pass between them.
        if (board.getTurn() != colour) board.putDol(NO_POS);
    };
    POS pos = origin;
    for (char cell : picture) {
        if (cell == ' ') continue;
        if (cell == 'X' || cell == 'O') {
            passTo(cell == 'X' ? DOL_BLACK : DOL_WHITE);
            EXPECT_TRUE(board.putDol(pos)) << "cannot play " << pos.log() << " of " << picture;
        } else if (std::islower(cell)) {
            named[cell] = pos;
        }
        pos = cell == '/' ? POS{origin.x, pos.y + 1} : pos + POS{1, 0};
    }
    passTo(turn);
}

PointSet Diagram::points(std::string_view names) const {
    PointSet set;
    for (char name : names) set.insert(named.at(name));
    return set;
}

PointSet setOf(const PointList& points) {
    PointSet set;
    for (POS pos : points) set.insert(pos);
    return set;
}
