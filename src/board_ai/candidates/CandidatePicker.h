#pragma once

#include "board_ai/books/boardDBData.h"
#include "board_ai/candidates/SCandidates.h"
#include "board_ai/threats/ThreatSurvey.h"

/// The ways in which points become candidates of a position. `CandidateGenerator` decides which of them
/// apply. "My" is the side to move.
class CandidatePicker {
public:
    /// Asks `addAttackPos` for every four, however lonely.
    static constexpr int ALL_FOURS = KIVO::SCORE_FOUR + 1;
    /// Asks it for the weakest points that still make a three.
    static constexpr int CLOSED_THREES_ONLY = 8;

    CandidatePicker(const kivoBoard& board, const boardDBData& book, SCandidates& candidates);

    /// Adds a point to the raw candidates; true also when it is there already. Refused are a point that may
    /// not be played, an early white move far from black, the mirror image of a candidate and, with
    /// `nearOnly`, a point with no stone within two cells.
    bool addCandidatePos(KIVO::POS pos, bool nearOnly = false);

    /// Whether an image of the point under a symmetry of the position is in the list.
    static bool checkFlipDupCandidate(const PointList& list, KIVO::POS pos, const boardDBData& book);

    /// Adds about n of the points that score best for both sides together, never splitting equals.
    void getCandidateNormal(int n);
    /// Orders the raw candidates and the attacks, equal ones at random.
    void sortCandidate();

    int getPosScoreMy(KIVO::POS pos) const { return getPosScore(_position.me(), _mySurvey, pos); }
    int getPosScoreOp(KIVO::POS pos) const { return getPosScore(_position.op(), _opSurvey, pos); }
    int getPosSumScore(KIVO::POS pos) const { return getPosScoreMy(pos) + getWeightedOpScore(pos); }
    int getPosMaxScore(KIVO::POS pos) const { return std::max(getPosScoreMy(pos), getWeightedOpScore(pos)); }
    bool isAttack4Pos(KIVO::POS pos) const { return _position.myPattern(pos).has(KIVO::FOUR_OR_MORE); }

    // These two answer how many points of the band gave a candidate, leaving out those where I make a four
    // unless there are no others.

    /// Adds the points of a band of my scores or, from `SCORE_OPEN_FOUR_AND_THREAT` up, of the opponent's.
    int addAttackPos(int min, const ScoreMap& scores, int max = ScoreMap::NO_LIMIT);
    /// Adds the answers to the points of a band of the opponent's scores.
    int addDepensPos(int max, int min);

    /// The defence points of the opponent's threes and single fours, and the cells behind the threes.
    PointSet getOpAttackIdx(int minScore) const;
    /// My fours that break the opponent's win on these points, at once or through further fours.
    PointSet checkContinue4Depense(const PointSet& winPoints) const;
    /// My open threes that would let me take one of these points with a four.
    PointSet addMyOpen3WithDepensPos(const PointSet& winPoints);
    /// Adds white's threes and fours next to black's forbidden points, and answers their number.
    int addBlackXNear();
    /// Adds the points around the pairs that a colour has near a point.
    void addPatternCandidatePos(KIVO::TDOLTYPE colour, KIVO::POS centre);

    /// Puts a point that attacks into the attack set, unless the opponent has a four or n open threes.
    bool addAttackCandiIf(KIVO::POS pos, int n);

protected:
    int getMoveCount() const { return _position.board().getDolCnt(); }
    /// White's third move should build, not spend a two on an open three.
    bool avoidsOpenThrees() const { return getMoveCount() == 5; }

    /// Offers each point, and answers how many were accepted. The second also puts those into the attack set.
    int offer(const PointSet& points, bool nearOnly = false);
    int offerAttacks(const PointSet& points, bool nearOnly = false);

    ThreatPosition _position;
    ThreatSurvey _mySurvey;
    ThreatSurvey _opSurvey;
    const boardDBData& _book;
    SCandidates& _candidates;

private:
    int getPosScore(KIVO::TDOLTYPE colour, const ThreatSurvey& survey, KIVO::POS pos) const;
    int getWeightedOpScore(KIVO::POS pos) const { return static_cast<int>(_fBalance * getPosScoreOp(pos)); }
    int countStonesAround(KIVO::POS pos) const;

    bool isWorthAttacking(KIVO::POS pos, int min);
    bool blockInvitesBlackThree(KIVO::POS four);
    int addCandidatePosforDepense(KIVO::POS pos, int band);
    void offerFourThreeDefences(KIVO::POS pos, KIVO::TDIRTYPE dir);

    double _fBalance;
};
