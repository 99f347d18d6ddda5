/*
 * Names the shape that a stone at the analysed point makes on one line, and the cells that defend
 * against it. The rules are tried from the strongest pattern down, and the first whose cells are
 * found in a window covering the point hands that window to its function. That function looks at
 * the room around the window and, for black, at stones that would turn a five into an overline. It
 * then picks the final kind and, for some kinds, adds defence cells as offsets from the point.
 */
#include "board_ai/patterns/ShapeRules.h"

#include <initializer_list>

using namespace KIVO;

namespace {

constexpr int FIVE = 5;

/// A window of a read that matched a rule. Cells are numbered from the window's first: -1 lies just before
/// it.
class Match {
public:
    struct Defence {
        int cell;
        bool applies = true;
    };

    // The window must cover the analysed point, which keeps `point` between 0 and `last`;
    // findPartten guarantees this.
    Match(const bitValue& read, TDOLTYPE colour, int start, int width)
        : point(read.centre() - start),
          last(width - 1),
          before(read.getLeftZeroCnt(start)),
          after(read.getRightZeroCnt(start + width)),
          _read(read),
          _bBlack(colour == DOL_BLACK),
          _nStart(start) {}

    bool exists(int cell) const { return _read.exists(_nStart + cell); }
    int vacantFrom(int cell) const { return _read.getRightZeroCnt(_nStart + cell); }

    /// Whether a black stone there would make an overline of a five next to it. Never for white, who may.
    bool overlines(int cell) const { return _bBlack && _read.isStone(_nStart + cell); }

    LineShape shape(TDOL_PATTERN kind, std::initializer_list<Defence> defences) const {
        LineShape result(kind);
        for (const Defence& defence : defences) {
            // Cells become offsets from the point, so 0 stands for the point itself: with the
            // point at cell 2, cell -1 is stored as -3.
            if (defence.applies) result.addDepnesPos(defence.cell - point);
        }
        return result;
    }

    const int point;   ///< The analysed point.
    const int last;    ///< The window's last cell.
    const int before;  ///< Vacant cells directly before the window.
    const int after;   ///< Vacant cells directly after it.

private:
    // Only a reference is kept, so a Match must not outlive the read it was made from.
    const bitValue& _read;
    bool _bBlack;
    int _nStart;
};

TDOL_PATTERN byFreeSides(bool leftFree, bool rightFree, TDOL_PATTERN both, TDOL_PATTERN one) {
    if (leftFree && rightFree) return both;
    return leftFree || rightFree ? one : PATTERN_NONE;
}

// For patterns whose cells alone settle the kind; no defence points are added.
template <TDOL_PATTERN Kind>
LineShape always(const Match&) {
    return LineShape(Kind);
}

/// Two fours that share the stones between their two gaps.
template <int LeftGap, int RightGap>
LineShape twoFours(const Match& m) {
    // The left four ends just before RightGap and the right one starts just after LeftGap; a point
    // between the gaps belongs to both. In 111_1_111 with the point at cell 4, both count and the
    // offsets are -1, 1 and 0. With the point at cell 0 only the left four is new, which leaves a
    // broken four with offset 3.
    const bool left = m.point < RightGap && !m.overlines(-1);
    const bool right = m.point > LeftGap && !m.overlines(m.last + 1);
    return m.shape(byFreeSides(left, right, PATTERN_DOUBLE_FOUR, PATTERN_BROKEN_FOUR),
                   {{LeftGap, left}, {RightGap, right}, {m.point, left && right}});
}

LineShape solidFour(const Match& m) {
    // Filling cell -1 completes the five, but a black stone at -2 would make it six. Cell -1
    // itself is vacant if it exists, as five stones in a row would have matched an earlier rule.
    const bool left = m.exists(-1) && !m.overlines(-2);
    const bool right = m.exists(4) && !m.overlines(5);
    const bool pointDefends = m.point == 0 ? left : m.point < m.last || right;
    return m.shape(byFreeSides(left, right, PATTERN_OPEN_FOUR, PATTERN_CLOSED_FOUR),
                   {{m.point, pointDefends},
                    {-1, left && (m.point > 0 || m.after <= 1)},
                    {4, right && (m.point < m.last || m.before <= 1)}});
}

template <int Gap>
LineShape brokenFour(const Match& m) {
    // Filling the gap makes cells 0 to 4 a five, and a black stone touching either end makes that
    // an overline.
    if (m.overlines(-1) || m.overlines(5)) return {};
    return m.shape(PATTERN_BROKEN_FOUR, {{Gap}});
}

LineShape solidThree(const Match& m) {
    const int room = m.before + m.after;
    // Three stones need two more cells to reach five.
    if (room < 2) return {};
    if (room == 2 || m.before == 0 || m.after == 0) return LineShape(PATTERN_CLOSED_THREE);
    if (room == 3) {
        // Six cells hold two fives, and a black stone beyond an end spoils one of them.
        const bool left = !m.overlines(-1 - m.before);
        const bool right = !m.overlines(3 + m.after);
        if (!left || !right) return LineShape(left || right ? PATTERN_CLOSED_THREE : PATTERN_NONE);
    }
    // A four that takes cell -1 is open only if cell -2 is vacant too, so one vacant cell on that
    // side is not enough. The same holds for cells 3 and 4 on the right.
    const bool left = m.before > 1;
    const bool right = m.after > 1;
    const bool pointDefends = m.point == 0 ? left : m.point == 1 || right;
    return m.shape(PATTERN_OPEN_THREE,
                   {{-1, left && m.point > 0}, {m.point, pointDefends}, {3, right && m.point < m.last}});
}

template <int Gap>
LineShape brokenThree(const Match& m) {
    // Filling the gap gives a four on cells 0 to 3, which is open only if both -1 and 4 can still
    // complete a five.
    const bool left = m.exists(-1) && !m.overlines(-2);
    const bool right = m.exists(4) && !m.overlines(5);
    if (!left || !right) return LineShape(left || right ? PATTERN_CLOSED_BROKEN_THREE : PATTERN_NONE);
    // The stone standing apart from the pair is no defence point. For 11_1 with the point at cell
    // 3, the defences are cells -1 and 2, so offsets -4 and -1.
    const bool isLoneStone = m.point == (Gap == 1 ? 0 : m.last);
    return m.shape(PATTERN_OPEN_BROKEN_THREE,
                   {{-1, m.point > 0}, {Gap}, {m.point, !isLoneStone}, {4, m.point < m.last}});
}

LineShape pairThenStone(const Match& m) {
    if (m.point < m.last) {
        return LineShape(m.overlines(-1) || m.overlines(5) ? PATTERN_NONE : PATTERN_SPREAD_THREE);
    }
    if (!m.overlines(5)) return LineShape(PATTERN_SPREAD_THREE);

    // The stone beyond spoils the three, but pairs with the point: what counts is the room on its far side.
    const int room = m.vacantFrom(6);
    if (room < 2) return {};
    if (room > 2) return LineShape(room == 3 && m.overlines(9) ? PATTERN_WEAK : PATTERN_OPEN_TWO);
    // With exactly two vacant cells, cell 8 is either beyond the read or a stone. A stone there
    // gives 11__1 again on cells 4 to 8, which a black stone at 9 spoils.
    if (!m.exists(8)) return LineShape(PATTERN_WEAK);
    return LineShape(m.overlines(9) ? PATTERN_NONE : PATTERN_SPREAD_THREE);
}

LineShape stoneThenPair(const Match& m) {
    const bool spoilt = m.overlines(5) || (m.point == 0 && m.overlines(-1));
    return LineShape(spoilt ? PATTERN_NONE : PATTERN_SPREAD_THREE);
}

/// A two is open with both sides free and more room than a bare five.
LineShape two(const Match& m, bool leftFree, bool rightFree, TDOL_PATTERN open) {
    // For a solid two with one vacant cell before and two after, 1 + 2 + 2 = 5: only one five
    // fits, so even two free sides give a weak shape.
    const bool isCramped = m.before + m.last + 1 + m.after == FIVE;
    return LineShape(byFreeSides(leftFree, rightFree, isCramped ? PATTERN_WEAK : open, PATTERN_WEAK));
}

LineShape solidTwo(const Match& m) {
    const int room = m.before + m.after;
    const bool isTight = room == 3 || room == 4;
    // The five on cells -3 to 1 would join the black stone at -4, and without a cell 3 the only
    // other five is the one on -2 to 2, if cell 2 exists.
    const bool leftSpoilt = isTight && m.before == 3 && m.overlines(-4) && !m.exists(3);
    const bool rightSpoilt = isTight && m.after == 3 && m.overlines(5);
    return two(m, m.exists(-1) && !leftSpoilt, m.exists(2) && !rightSpoilt, PATTERN_OPEN_TWO);
}

LineShape gapTwo(const Match& m) {
    const int room = m.before + m.after;
    bool left = m.exists(-1);
    bool right = m.exists(3);
    // With two vacant cells after the window, the five on cells 0 to 4 touches cell 5; with two
    // before it, the five on -2 to 2 touches cell -3.
    if (room == 2 || room == 3) {
        if (m.after == 2) {
            right = !m.overlines(5);
        } else if (m.before == 2) {
            left = !m.overlines(-3);
        } else if (m.before == 1 && m.overlines(4)) {
            left = right = false;
        }
    }
    return two(m, left, right, PATTERN_GAP_TWO);
}

LineShape wideTwo(const Match& m) {
    // Only a point at cell 0 needs the test: with the point at cell 3, a stone at 5 would have
    // matched an earlier rule, 1_1 at the latest.
    return two(m, m.exists(-1), m.exists(4) && !(m.point == 0 && m.overlines(5)), PATTERN_WIDE_TWO);
}

LineShape farTwo(const Match& m) {
    return LineShape(m.point == 0 && m.overlines(5) ? PATTERN_NONE : PATTERN_WEAK);
}

struct Rule {
    std::string_view cells;
    LineShape (*classify)(const Match&);
};

// The first rule that matches decides.
constexpr Rule RULES[] = {
    {"111111", always<PATTERN_OVERLINE>},
    {"11111", always<PATTERN_FIVE>},
    {"111_1_111", twoFours<3, 5>},
    {"11_11_11", twoFours<2, 5>},
    {"1_111_1", twoFours<1, 5>},
    {"1111", solidFour},
    {"111_1", brokenFour<3>},
    {"11_11", brokenFour<2>},
    {"1_111", brokenFour<1>},
    {"111", solidThree},
    {"11_1", brokenThree<2>},
    {"1_11", brokenThree<1>},
    {"1_1_1", always<PATTERN_SPREAD_THREE>},
    {"11__1", pairThenStone},
    {"1__11", stoneThenPair},
    {"11", solidTwo},
    {"1_1", gapTwo},
    {"1__1", wideTwo},
    {"1___1", farTwo},
};

}  // namespace

LineShape classifyShape(const bitValue& read, TDOLTYPE colour) {
    if (read.size() < FIVE) return {};
    for (const Rule& rule : RULES) {
        int start = 0;
        if (!read.findPartten(rule.cells, start)) continue;
        // A match ends the search even if its function returns an empty shape. Black 11_111 with
        // the point at cell 0 stops at brokenFour and never reaches the weaker rules.
        return rule.classify(Match(read, colour, start, static_cast<int>(rule.cells.size())));
    }
    // Reached only if the read has no other stone within four cells of the point.
    return {};
}
