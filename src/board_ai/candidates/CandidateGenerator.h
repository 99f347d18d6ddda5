#pragma once

#include "board_ai/candidates/CandidatePicker.h"

/// Chooses the moves of a position that are worth searching, and recognises forced wins and losses on the
/// way.
///
/// Both generators answer false when a break has stopped them. Another generator on the same `SCandidates`
/// then resumes after the stage that was running.
class CandidateGenerator : public CandidatePicker {
public:
    using CandidatePicker::CandidatePicker;

    /// Levels 0 to 4: fives and fours, answers to the opponent's threats, or else the best-scoring points.
    bool getCandidateRealSimple();
    /// Levels 5 and 6: the books and the whole threat analysis.
    bool getCandidateReal();

private:
    /// A step answers whether it has settled the candidates.
    using Step = bool (CandidateGenerator::*)();

    bool has5orMy4OFinishedCandidate();
    void takeWin(int steps, const PointList& line);
    void blockFive();
    /// Offers points until one is accepted, and answers that one or no point.
    KIVO::POS offerFirstOf(ScoreMap::Band points);
    bool playOpening();
    bool lacksScores() const;
    bool answerSimply();

    bool offerBookMoves();
    bool winByFours();
    bool defend();
    bool isLostToForbiddenPoint();
    bool concede();
    bool defendAgainstFours();
    bool winByThrees();
    bool attack();
    int offerThreats();
    bool defendAgainstThrees();
    void offerQuietBands();
    bool fill();

    bool findOpWinByFours(PointSet& winPoints) const;
    void offerAllFours() { addAttackPos(ALL_FOURS, _position.myScores()); }
};
