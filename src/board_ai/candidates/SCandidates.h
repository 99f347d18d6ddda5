#pragma once

#include <cstdint>
#include <memory>

#include "board_ai/board/PointList.h"
#include "board_ai/board/PointSet.h"

/// How far the generator has come. A stage is recorded as it begins, so one that was broken off for taking
/// too long is not tried again.
enum class CandidateStage : std::int16_t {
    Fresh = 10,
    WinByFours = 40,
    Defence = 50,
    DefenceAgainstFours = 60,
    WinByThrees = 70,
    Attack = 80,
    Fill = 90,
    Finished = 10000,
};

/// What the candidate generator leaves in a node. The two sets serve the generator alone.
struct SCandidates {
    PointList raw;         ///< The moves that are still worth searching.
    PointList sorted;      ///< All that were generated, the most promising first.
    PointList attackList;  ///< The attack set, the most promising first.
    PointList bestLine;
    PointSet& attackSet() { return work().attackSet; }
    /// Points that would make an open three with one of the fours tried.
    PointSet& followUps() { return work().followUps; }
    /// Lets the two sets go, once the candidates are made.
    void dropWork() { pWork.reset(); }

    struct Work {
        PointSet attackSet;
        PointSet followUps;
    };
    Work& work() {
        if (!pWork) pWork = std::make_unique<Work>();
        return *pWork;
    }
    std::unique_ptr<Work> pWork;
    int forcedSteps = 0;  ///< The length of a win or a loss that the generator itself has proven.
    CandidateStage stage = CandidateStage::Fresh;
    bool isUrgent = false;  ///< The position is decided, or its moves answer a threat.
};
