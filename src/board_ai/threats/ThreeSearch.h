#pragma once

#include "board_ai/threats/ThreatSurvey.h"

/// The search for a win by threes: a move that makes two independent threats, or a white three that black may
/// not answer.
class ThreeSearch {
public:
    /// The survey is that of the side to move, and has been collected.
    ThreeSearch(ThreatPosition& position, const ThreatSurvey& survey)
        : _position(position), _survey(survey) {}

    /// The length in plies of the win; 0 when none is found or the search is broken off.
    int hasMy3FinishedCandidate(const PointSet& exclude = {});

    /// The win found: its move, and every point that takes part in it.
    const PointList& getLine() const { return _line; }
    const PointSet& getWinPoints() const { return _winPoints; }

private:
    int hasMy3FinishedFirstCandidate(KIVO::POS pos, KIVO::TDIRTYPE dir);
    int checkWithXFinish3(KIVO::POS pos, KIVO::TDIRTYPE dir);
    bool otherDefencesLose(KIVO::POS pos, KIVO::TDIRTYPE dir, KIVO::POS forbidden) const;
    int hasMy3x3FinishedCandidate(KIVO::POS pos);
    int checkThreatPair(KIVO::POS pos, const KIVO::SpecialInfo& first, const KIVO::SpecialInfo& second);
    bool checkDpPosSetDupAndOp4(KIVO::POS pos, const KIVO::SpecialInfo& first,
                                const KIVO::SpecialInfo& second);
    int checkRealFinish(KIVO::POS pos, const KIVO::SpecialInfo& threat, const PointSet& defencesToRefute);

    // On a position with the defender to move.
    static bool checkLoseInOp3O(ThreatPosition& position, int depth, const KIVO::SpecialInfo& threat);
    static bool counterFourFails(ThreatPosition& position, int depth, const KIVO::SpecialInfo& threat,
                                 LineSet::Line four);
    static bool weakensThreat(ThreatPosition& position, const KIVO::SpecialInfo& threat, KIVO::POS pos);
    static bool counterThreeFails(ThreatPosition& position, const KIVO::SpecialInfo& threat, KIVO::POS three);

    ThreatPosition& _position;
    const ThreatSurvey& _survey;
    PointList _line;
    PointSet _winPoints;
};
