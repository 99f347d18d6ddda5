#pragma once

#include "board_ai/threats/ThreatPosition.h"

/// The search for a win by fours, each of which leaves the opponent a single reply. It ends at an open four,
/// a four that may not be answered, or a four-three.
class FourSearch {
public:
    /// The length in plies of the win of the side to move; 0 when none is found or the search is broken off.
    /// The position needs its scores from `SCORE_FOUR` up.
    int hasMy4FinishedCandidate(ThreatPosition& position);

    /// Whether the attacker has such a win once the defender, who is to move, has played a point. True also
    /// when the defender may not play there.
    static bool winsAgainst(const kivoBoard& board, KIVO::POS defence);

    /// Has the search note the points, `known` aside, that would make an open three with one of the fours
    /// tried.
    void collectFollowUps(PointSet& followUps, const PointSet& known) {
        _pFollowUps = &followUps;
        _knownFollowUps = known;
    }

    /// The win found: its moves, and every point that takes part in it.
    const PointList& getLine() const { return _line; }
    const PointSet& getWinPoints() const { return _winPoints; }

private:
    static constexpr int LOST = -1;
    static constexpr int WIN_BY_FOUR = 3;
    static constexpr int WIN_BY_FOUR_THREE = 5;

    int hasMyContinue4FinishedCandidate(ThreatPosition& position, KIVO::POS lastPos, PointList& line);
    int tryFour(ThreatPosition& position, KIVO::POS pos, PointList& line);
    void addFollowUps(const ThreatPosition& position, KIVO::POS pos, bool isFirstFour);

    int hasMy4FinishedFirstCandidate(ThreatPosition& position, PointList& line, KIVO::POS& forced);
    int checkForcedBlock(const ThreatPosition& position, KIVO::POS& forced) const;
    int winByOpenFour(const ThreatPosition& position, PointList& line);
    int winOnForbiddenPoint(const ThreatPosition& position, KIVO::POS marked, PointList& line);

    int check43Finish(ThreatPosition& position, KIVO::POS pos, PointList& line);
    bool threeSurvivesBlock(ThreatPosition& position, KIVO::POS pos, KIVO::POS block) const;
    bool answersCounterFour(ThreatPosition& position, KIVO::POS pos, KIVO::POS block, KIVO::POS answer) const;
    void addFourThreePoints(const ThreatPosition& position, KIVO::POS pos);

    PointList _line;
    PointSet _winPoints;
    PointSet* _pFollowUps = nullptr;
    PointSet _knownFollowUps;
    int _nStartCount = 0;
};
