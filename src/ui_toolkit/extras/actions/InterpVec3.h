#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Point3.h"

enum class TackActionType { Stepped, Linear, Cardinal };

/// The settings and the time line of a key-framed interpolator.
class CBaseInterp {
public:
    struct BaseKey {
        engine::Point3 value;
        /// The time from this key to the next.
        float life = 0;
    };

    virtual ~CBaseInterp() = default;
    virtual void ClearKeys() = 0;
    /// Copies the flags, the type and the total length.
    virtual void CopyFrom(const CBaseInterp& other) { *this = other; }

    /// Brings a time onto the time line: round again when looping, else to the nearer end.
    float AdjustTime(float time) const;

    bool _bLoop = false;
    /// The keys are passed from the last to the first.
    bool _bReverse = false;
    /// The last key precedes the first, and the first follows the last, in place of each standing in for
    /// itself.
    bool _bWrapBeforeFirst = false;
    bool _bWrapAfterLast = false;
    TackActionType _nType = TackActionType::Linear;

protected:
    /// The sum of the lives.
    float _fTotal = 0;
};

/// A path through points in space.
class InterpVec3 : public CBaseInterp {
public:
    static constexpr const char* TYPE_NAME = "InterpVec3";

    void NewKey(engine::Point3 value, float life);
    void NewKey(const engine::Point3* value, float life) { NewKey(*value, life); }
    void ClearKeys() override;
    /// Copies nothing: another's total length would not fit these keys.
    void CopyFrom(const CBaseInterp&) override {}

    std::size_t GetNumKey() const { return _vecKeys.size(); }
    /// 0 and null past the last key.
    float GetKeyLife(std::size_t index) const;
    const engine::Point3* GetKeyValue(std::size_t index) const;

    /// The point at a time; the origin without keys. Just two keys are joined by one straight line over the
    /// whole length, unless the type is cardinal.
    engine::Point3 Get(float time, float tension) const;

    /// The cardinal spline from p1 (w = 0) to p2 (w = 1).
    static float AlgoCardinal(float p0, float p1, float p2, float p3, float w, float tension);

private:
    /// A place on the path: the part `share` of the way from the key at `index` to the next.
    struct Place {
        int index;
        float share;
    };

    Place FindKeys(float time) const;
    /// The key at an index in the order of travel, which may lie before the first or after the last.
    const BaseKey& keyAt(int index) const;

    std::vector<BaseKey> _vecKeys;
};
