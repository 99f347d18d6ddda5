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

/// A set of points that takes memory only while it has been asked to hold some.
class SparePointSet {
public:
    SparePointSet() = default;
    SparePointSet(const SparePointSet& other) { *this = other; }
    SparePointSet& operator=(const SparePointSet& other) {
        if (this != &other) _pSet = other._pSet ? std::make_unique<PointSet>(*other._pSet) : nullptr;
        return *this;
    }
    SparePointSet(SparePointSet&&) noexcept = default;
    SparePointSet& operator=(SparePointSet&&) noexcept = default;

    operator PointSet&() { return get(); }
    operator const PointSet&() const { return _pSet ? *_pSet : NONE; }
    PointSet& get() {
        if (!_pSet) _pSet = std::make_unique<PointSet>();
        return *_pSet;
    }

    PointSet::Iterator begin() const { return _pSet ? _pSet->begin() : PointSet::Iterator(); }
    PointSet::Iterator end() const { return {}; }
    bool contains(KIVO::POS pos) const { return _pSet && _pSet->contains(pos); }
    void insert(KIVO::POS pos) { get().insert(pos); }
    /// Lets the memory go.
    void reset() { _pSet.reset(); }

private:
    static inline const PointSet NONE;
    std::unique_ptr<PointSet> _pSet;
};

/// What the candidate generator leaves in a node. The two sets serve the generator alone.
struct SCandidates {
    PointList raw;         ///< The moves that are still worth searching.
    PointList sorted;      ///< All that were generated, the most promising first.
    PointList attackList;  ///< The attack set, the most promising first.
    PointList bestLine;
    SparePointSet attackSet;
    SparePointSet followUps;  ///< Points that would make an open three with one of the fours tried.
    int forcedSteps = 0;      ///< The length of a win or a loss that the generator itself has proven.
    CandidateStage stage = CandidateStage::Fresh;
    bool isUrgent = false;  ///< The position is decided, or its moves answer a threat.
};
