// The survey, and the special threes that start from a four or an open three.

#include "board_ai/threats/ThreatSurvey.h"

#include <utility>

#include "board_ai/AiLevel.h"
#include "board_ai/board/TestStones.h"

using namespace KIVO;

namespace {

/// Open fours and fives win without any preparation.
constexpr int SCORE_TOO_STRONG = 10000;
/// The least score of a closed three with another shape.
constexpr int SCORE_TWO_SHAPES = 17;

/// A third stone that makes an open three with two four points so far apart, and the points that stop that
/// three. Places are steps from the first of the two.
struct ThirdStone {
    int gap;
    int place;
    std::initializer_list<int> defences;
};

const ThirdStone THIRD_STONES[] = {
    {1, -2, {-3, -1, 2}}, {1, -1, {-2, 2}},   {1, 2, {-1, 3}},    {1, 3, {-1, 2, 4}}, {2, -1, {-2, 1, 3}},
    {2, 1, {-1, 3}},      {2, 3, {-1, 1, 4}}, {3, 1, {-1, 2, 4}}, {3, 2, {-1, 1, 4}},
};
constexpr int MAX_FOUR_GAP = 3;

}  // namespace

void ThreatSurvey::collect4C3O() {
    if (std::exchange(_bCollected, true)) return;
    const bool findSpecials = levelIsExpert();

    if (_colour == DOL_BLACK && findSpecials) {
        for (POS marked : _board.getBlackXList()) {
            for (TDIRTYPE dir : DIRECTIONS) {
                if (OPEN_THREES.contains(patternAt(marked).kind(dir))) calcSpecial3O_2(marked, dir);
            }
        }
    }
    const ScoreMap& scores = _position.scores(_colour);
    for (ScoredPoint point : scores.band(SCORE_OPEN_THREE, SCORE_TOO_STRONG)) {
        surveyThreats(point.pos(), findSpecials);
    }
    if (!findSpecials) return;
    for (ScoredPoint point : scores.band(SCORE_TWO_SHAPES, SCORE_OPEN_THREE)) calcSpecial3O_5(point.pos());
    calcSpecial3O_4();
}

int ThreatSurvey::countSpecials(POS pos) const {
    return _specialPoints.contains(pos) ? static_cast<int>(std::ranges::count(_specials, pos, &Special::pos))
                                        : 0;
}

std::vector<SpecialInfo> ThreatSurvey::getSpecials(POS pos) const {
    std::vector<SpecialInfo> records;
    for (const Special& special : _specials) {
        if (special.pos == pos) records.push_back(special.info);
    }
    return records;
}

void ThreatSurvey::surveyThreats(POS pos, bool findSpecials) {
    for (TDIRTYPE dir : DIRECTIONS) {
        const TDOL_PATTERN kind = patternAt(pos).kind(dir);
        if (CLOSED_FOURS.contains(kind)) {
            if (findSpecials) calcSpecial3O_1(pos);
            _fourLines[evaluate::getIdxKey(pos, dir)].push_back(pos);
        } else if (OPEN_THREES.contains(kind)) {
            if (findSpecials) calcSpecial3O_2(pos, dir);
            _threeLines[evaluate::getIdxKey(pos, dir)].push_back(pos);
        }
    }
}

// A four point with an open two: any stone that makes the two a three prepares a four-three there.
void ThreatSurvey::calcSpecial3O_1(POS four) {
    const SDolPattern& pattern = patternAt(four);
    if (pattern.count(CLOSED_FOURS) != 1) return;
    const TDIRTYPE fourDir = pattern.findDir(CLOSED_FOURS);

    for (TDIRTYPE dir : DIRECTIONS) {
        if (!OPEN_TWOS.contains(pattern.kind(dir))) continue;
        for (int offset : {-3, -2, -1, 1, 2, 3}) {
            const POS pos = four.moved(dir, offset);
            if (!_board.isVacant(pos)) continue;
            const LineShape three = _board.calcPair(_colour, four, dir, pos);
            if (!OPEN_THREES.contains(three.kind())) continue;

            SpecialInfo record{{{four, dir}, {four, fourDir}}, THREAT_FOUR_THREE, {four, pos}};
            record.points |= three.getDefencePoints(four, dir) | pattern.getDefencePoints(fourDir, four);
            {
                const TestStones stone(_board, _colour, {four});
                record.points |= _board.get3ODepensPosList(pos, _colour, dir);
            }
            makeSpecial2(pos, record);
            calcSpecial3O_3(pos, record, dir, fourDir);
        }
    }
}

// An open-three point with a second three: any quiet stone that makes the second a four does the same.
void ThreatSurvey::calcSpecial3O_2(POS three, TDIRTYPE threeDir) {
    for (TDIRTYPE dir : DIRECTIONS) {
        if (dir == threeDir || !THREES.contains(patternAt(three).kind(dir))) continue;
        for (int offset : {-4, -3, -2, -1, 1, 2, 3, 4}) {
            const POS pos = three.moved(dir, offset);
            if (!_board.isVacant(pos) ||
                !CLOSED_THREES.contains(_board.calcSingle(_colour, pos, dir).kind())) {
                continue;
            }
            const LineShape four = _board.calcPair(_colour, three, dir, pos);
            if (!CLOSED_FOURS.contains(four.kind())) continue;

            SpecialInfo record{{{three, threeDir}, {three, dir}}, THREAT_FOUR_THREE, {three, pos}};
            record.points |=
                _board.get3ODepensPosList(three, _colour, threeDir) | four.getDefencePoints(three, dir);
            makeSpecial2(pos, record);
            calcSpecial3O_3(pos, record, threeDir, dir);
        }
    }
}

// The preparing stone can itself be played as a four, once a third line has one more stone.
void ThreatSurvey::calcSpecial3O_3(POS pos, const SpecialInfo& record, TDIRTYPE dir1, TDIRTYPE dir2) {
    for (TDIRTYPE dir : DIRECTIONS) {
        if (dir == dir1 || dir == dir2 || !CLOSED_THREES.contains(patternAt(pos).kind(dir))) continue;
        const PointSet fourPoints = _board.get4CAttackPosList(pos, _colour, dir);
        if (fourPoints.intersects(record.points)) continue;
        const SpecialInfo longer{record.lines | LineSet{{pos, dir}}, THREAT_THROUGH_FOUR,
                                 record.points | fourPoints};
        for (POS start : fourPoints) makeSpecial2(start, longer);
    }
}

// Two fours on different lines, whose stones need one more to be an open three on a third.
void ThreatSurvey::calcSpecial3O_4() {
    for (auto first = _fourLines.begin(); first != _fourLines.end(); ++first) {
        for (auto second = std::next(first); second != _fourLines.end(); ++second) {
            for (POS p : first->second) {
                for (POS q : second->second) {
                    joinFours({p, evaluate::getKeyDir(first->first)},
                              {q, evaluate::getKeyDir(second->first)});
                }
            }
        }
    }
}

void ThreatSurvey::joinFours(LineSet::Line first, LineSet::Line second) {
    const POS p = first.through;
    const POS q = second.through;
    const TDIRTYPE dir = p.getDir(q);
    const int gap = POS::getGap(p, q);
    if (dir == DIR_NONE || gap > MAX_FOUR_GAP) return;
    const POS answerP = patternAt(p).getDepensPos4C(first.dir, p);
    const POS answerQ = patternAt(q).getDepensPos4C(second.dir, q);
    if (!isQuietAnswer(answerP) || !isQuietAnswer(answerQ)) return;

    const SpecialInfo base{{{p, dir}, first, second}, THREAT_THROUGH_FOUR, {p, answerP, q, answerQ}};
    const POS start = std::min(p, q);
    for (const ThirdStone& third : THIRD_STONES) {
        const POS pos = start.moved(dir, third.place);
        if (third.gap != gap || !calcedAdd3OPos({pos, p, q}, {pos, dir})) continue;
        PointSet defences;
        for (int place : third.defences) defences.insert(start.moved(dir, place));
        makeSpecial2(pos, base, defences);
    }
}

bool ThreatSurvey::isQuietAnswer(POS answer) const {
    return _board.isTestPutDol(answer, _position.op()) &&
           !_board.getPattern(opponentOf(_colour), answer).has(SINGLE_FOURS);
}

// Whether the stones may all be played and the line then holds an open three.
bool ThreatSurvey::calcedAdd3OPos(std::initializer_list<POS> stones, LineSet::Line line,
                                  PointSet* extensions) {
    if (line.dir == DIR_NONE) return false;
    TestStones placed(_board);
    if (!placed.tryPut(_colour, stones)) return false;
    if (evaluate::calcCount(_colour, _board, line.through, line.dir).open(3) == 0) return false;
    if (extensions) *extensions = _board.get3ODepensPosList(line.through, _colour, line.dir);
    return true;
}

void ThreatSurvey::makeSpecial2(POS pos, SpecialInfo record, const PointSet& morePoints) {
    record.points |= morePoints;
    _specials.push_back({pos, record});
    _specialPoints.insert(pos);
}
