#pragma once

#include <bitset>
#include <initializer_list>

#include "board_ai/board/PointSet.h"
#include "board_ai/patterns/evaluate.h"

/// A set of lines, by `evaluate::getIdxKey`. Lines too short for a five are never members.
class LineSet {
public:
    struct Line {
        KIVO::POS through;
        KIVO::TDIRTYPE dir;
    };

    LineSet() = default;
    LineSet(std::initializer_list<Line> lines) {
        for (const Line& line : lines) insert(line);
    }

    void insert(Line line) {
        if (keyOf(line) >= 0) _keys[keyOf(line)] = true;
    }
    bool contains(Line line) const { return keyOf(line) >= 0 && _keys[keyOf(line)]; }
    bool intersects(const LineSet& other) const { return (_keys & other._keys).any(); }

    friend LineSet operator|(LineSet a, const LineSet& b) {
        a._keys |= b._keys;
        return a;
    }

private:
    static int keyOf(Line line) { return evaluate::getIdxKey(line.through, line.dir); }

    std::bitset<10 * evaluate::LINE_COUNT> _keys;
};

namespace KIVO {

/// The kinds of threat that a move can make. The value is the length in plies of a win built on it.
enum TTHREAT_TYPE : int {
    THREAT_OPEN_THREE = 5,
    THREAT_FOUR_THREE = 7,    ///< Prepares a four-three.
    THREAT_THROUGH_FOUR = 9,  ///< Prepares one that a closed four, or a second, leads to.
    THREAT_THREE_FOURS = 11,  ///< Prepares three fours whose stones meet in a three.
};

/// A threat: the lines that it uses and the points that take part, which are those that can stop it.
struct SpecialInfo {
    LineSet lines;
    TTHREAT_TYPE type = THREAT_OPEN_THREE;
    PointSet points;
};

}  // namespace KIVO
