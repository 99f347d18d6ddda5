#pragma once

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string_view>

#include "board_ai/PlayState.h"
#include "board_ai/board/kivoBoard.h"
#include "support/DeviceTest.h"

namespace KIVO {
inline void PrintTo(const POS& pos, std::ostream* out) {
    *out << pos.log();
}
}  // namespace KIVO

/// A position drawn as text: X and O are stones, a lower-case letter names an empty point, spaces are ignored
/// and
/// "/" ends a row. The first cell is (3,3) unless told otherwise. The stones are played between passes.
struct Diagram {
    Diagram(std::string_view picture, KIVO::TDOLTYPE turn = KIVO::DOL_BLACK, KIVO::POS origin = {3, 3});

    KIVO::POS operator[](char name) const { return named.at(name); }
    PointSet points(std::string_view names) const;

    kivoBoard board;
    std::map<char, KIVO::POS> named;
};

PointSet setOf(const PointList& points);

/// A game against level 6, on a fresh device.
class EngineTest : public DeviceTest {
protected:
    EngineTest() {
        state._nGameType = TGAME_AI;
        state._nGameAiLevel = 6;
    }

    PlayState state;
};
