#pragma once

#include <map>
#include <vector>

#include "board_ai/threats/SpecialInfo.h"
#include "board_ai/threats/ThreatPosition.h"

/// What one colour can start in a position: its fours and open threes by line, and its special open threes,
/// the quiet moves after which it has a four-three or a double threat.
class ThreatSurvey {
public:
    /// From `evaluate::getIdxKey` to the points on that line.
    using LineMap = std::map<int, PointList>;

    ThreatSurvey(ThreatPosition& position, KIVO::TDOLTYPE colour)
        : _position(position), _board(position.board()), _colour(colour) {}

    /// Makes the survey, once. The position needs all its scores. Only levels 5 and 6 find special threes.
    void collect4C3O();

    const LineMap& getFourLines() const { return _fourLines; }
    const LineMap& getThreeLines() const { return _threeLines; }
    int getThreeLineCnt() const { return static_cast<int>(_threeLines.size()); }

    const PointSet& getSpecailPosList() const { return _specialPoints; }
    int countSpecials(KIVO::POS pos) const;
    std::vector<KIVO::SpecialInfo> getSpecials(KIVO::POS pos) const;

private:
    struct Special {
        KIVO::POS pos;
        KIVO::SpecialInfo info;
    };

    /// A line on which a point makes a closed three, and the points that would make a four of it.
    struct ClosedThree {
        KIVO::TDIRTYPE dir;
        PointSet fourPoints;
    };

    void surveyThreats(KIVO::POS pos, bool findSpecials);

    void calcSpecial3O_1(KIVO::POS four);
    void calcSpecial3O_2(KIVO::POS three, KIVO::TDIRTYPE threeDir);
    void calcSpecial3O_3(KIVO::POS pos, const KIVO::SpecialInfo& record, KIVO::TDIRTYPE dir1,
                         KIVO::TDIRTYPE dir2);
    void calcSpecial3O_4();
    void joinFours(LineSet::Line first, LineSet::Line second);
    bool isQuietAnswer(KIVO::POS answer) const;

    void calcSpecial3O_5(KIVO::POS pos);
    bool joinThreeClosedThrees(KIVO::POS pos, const std::vector<ClosedThree>& threes);
    bool joinTwoClosedThrees(KIVO::POS pos, const ClosedThree& first, const ClosedThree& second);
    void extendClosedThree(KIVO::POS pos, const ClosedThree& three);
    bool extendOpenTwos(KIVO::POS pos, KIVO::POS stone, const KIVO::SpecialInfo& base);

    bool calcedAdd3OPos(std::initializer_list<KIVO::POS> stones, LineSet::Line line,
                        PointSet* extensions = nullptr);
    void makeSpecial2(KIVO::POS pos, KIVO::SpecialInfo record, const PointSet& morePoints = {});

    const KIVO::SDolPattern& patternAt(KIVO::POS pos) const { return _board.getPattern(_colour, pos); }

    ThreatPosition& _position;
    kivoBoard& _board;
    KIVO::TDOLTYPE _colour;
    bool _bCollected = false;
    LineMap _fourLines;
    LineMap _threeLines;
    std::vector<Special> _specials;
    PointSet _specialPoints;
};
