// The special threes of a point that makes only closed threes: the fours that follow build an open three.

#include "board_ai/threats/ThreatSurvey.h"

using namespace KIVO;

// Two shapes qualify: three or more closed threes, or exactly one beside an open two. Two closed
// threes alone give nothing. With three, the triple is tried first and the pairs only if it fails;
// with four, only the six pairs are tried. The first success ends the method. The loops index
// `threes` by `count`, so the count has to agree with the number of directions collected.
void ThreatSurvey::calcSpecial3O_5(POS pos) {
    const SDolPattern& pattern = patternAt(pos);
    const int count = pattern.count(CLOSED_THREES);
    if (count < 3 && !(count == 1 && pattern.has(OPEN_TWOS))) return;

    std::vector<ClosedThree> threes;
    for (TDIRTYPE dir : DIRECTIONS) {
        if (CLOSED_THREES.contains(pattern.kind(dir))) {
            threes.push_back({dir, _board.get4CAttackPosList(pos, _colour, dir)});
        }
    }
    if (count == 1) return extendClosedThree(pos, threes.front());
    if (count == 3 && joinThreeClosedThrees(pos, threes)) return;
    for (int first = 0; first < count; ++first) {
        for (int second = first + 1; second < count; ++second) {
            if (joinTwoClosedThrees(pos, threes[first], threes[second])) return;
        }
    }
}

bool ThreatSurvey::joinThreeClosedThrees(POS pos, const std::vector<ClosedThree>& threes) {
    // Every entry of the three `fourPoints` sets goes in, not just the a, b and c that fit, since
    // ThreeSearch takes a counter four on one of these points as a stop to the threat.
    const PointSet points =
        PointSet{pos} | threes[0].fourPoints | threes[1].fourPoints | threes[2].fourPoints;
    for (POS a : threes[0].fourPoints) {
        for (POS b : threes[1].fourPoints) {
            for (POS c : threes[2].fourPoints) {
                const TDIRTYPE dir = a.getDir(b, c);
                PointSet extensions;
                if (!calcedAdd3OPos({pos, a, b, c}, {c, dir}, &extensions)) continue;
                const LineSet lines{{a, dir}, {a, threes[0].dir}, {b, threes[1].dir}, {c, threes[2].dir}};
                makeSpecial2(pos, {lines, THREAT_THREE_FOURS, points}, extensions);
                return true;
            }
        }
    }
    return false;
}

// The first a and b that pass calcedAdd3OPos are recorded and the rest left untried, so two threes
// yield at most one record.
bool ThreatSurvey::joinTwoClosedThrees(POS pos, const ClosedThree& first, const ClosedThree& second) {
    const PointSet points = PointSet{pos} | first.fourPoints | second.fourPoints;
    for (POS a : first.fourPoints) {
        for (POS b : second.fourPoints) {
            const TDIRTYPE dir = a.getDir(b);
            PointSet extensions;
            if (!calcedAdd3OPos({pos, a, b}, {b, dir}, &extensions)) continue;
            makeSpecial2(pos, {{{a, dir}, {a, first.dir}, {b, second.dir}}, THREAT_THROUGH_FOUR, points},
                         extensions);
            return true;
        }
    }
    return false;
}

// One closed three and an open two: a four from the three leads to a second four, whose stone extends the
// two.
void ThreatSurvey::extendClosedThree(POS pos, const ClosedThree& three) {
    for (POS firstFour : three.fourPoints) {
        for (TDIRTYPE dir : DIRECTIONS) {
            // The first four must itself make a closed three in another direction, because the
            // second four has to come from a new line.
            if (dir == three.dir || !CLOSED_THREES.contains(patternAt(firstFour).kind(dir))) continue;
            const PointSet secondFours = _board.get4CAttackPosList(firstFour, _colour, dir);
            const SpecialInfo base{{{pos, three.dir}, {firstFour, dir}},
                                   THREAT_THROUGH_FOUR,
                                   PointSet{pos} | three.fourPoints | secondFours};
            for (POS secondFour : secondFours) {
                if (extendOpenTwos(pos, secondFour, base)) return;
            }
        }
    }
}

// Unlike the joins above, this goes on after a success: a stone that extends open twos in two
// directions gives two records, each with the lines of `base` plus its own.
bool ThreatSurvey::extendOpenTwos(POS pos, POS stone, const SpecialInfo& base) {
    bool found = false;
    for (TDIRTYPE dir : DIRECTIONS) {
        PointSet extensions;
        if (!OPEN_TWOS.contains(patternAt(pos).kind(dir)) ||
            !calcedAdd3OPos({pos, stone}, {stone, dir}, &extensions)) {
            continue;
        }
        makeSpecial2(pos, {base.lines | LineSet{{pos, dir}}, base.type, base.points}, extensions);
        found = true;
    }
    return found;
}
