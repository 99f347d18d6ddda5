#pragma once

#include "board_ai/board/PointList.h"
#include "board_ai/board/PointSet.h"

/// How far the generator has come. A stage is recorded as it begins, so one that was broken off for taking
/// too long is not tried again.
enum class CandidateStage : int {
    Fresh = 10,
    WinByFours = 40,
    Defence = 50,
    DefenceAgainstFours = 60,
    WinByThrees = 70,
    Attack = 80,
    Fill = 90,
    Finished = 10000,
};

/// What the candidate generator leaves in a node.
struct SCandidates {
    PointList raw;         ///< The moves that are still worth searching.
    PointList sorted;      ///< All that were generated, the most promising first.
    PointList attackList;  ///< The attack set, the most promising first.
    PointList bestLine;
    PointSet attackSet;
    PointSet followUps;   ///< Points that would make an open three with one of the fours tried.
    int forcedSteps = 0;  ///< The length of a win or a loss that the generator itself has proven.
    CandidateStage stage = CandidateStage::Fresh;
    bool isUrgent = false;  ///< The position is decided, or its moves answer a threat.
};
