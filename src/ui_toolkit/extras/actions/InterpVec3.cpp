#include "ui_toolkit/extras/actions/InterpVec3.h"

#include <algorithm>
#include <cmath>

using engine::Point3;

namespace {

/// What takes no time is over at once.
float shareOf(float time, float length) {
    return length == 0 ? 1 : time / length;
}

Point3 between(Point3 from, Point3 to, float share) {
    return from * (1 - share) + to * share;
}

}  // namespace

float CBaseInterp::AdjustTime(float time) const {
    if (time >= 0 && time <= _fTotal) return time;
    if (_bLoop && _fTotal > 0) return std::fmod(time, _fTotal);
    return time < 0 ? 0 : _fTotal;
}

void InterpVec3::NewKey(Point3 value, float life) {
    _vecKeys.push_back({value, life});
    _fTotal += life;
}

void InterpVec3::ClearKeys() {
    _vecKeys.clear();
    _fTotal = 0;
}

float InterpVec3::GetKeyLife(std::size_t index) const {
    return index < _vecKeys.size() ? _vecKeys[index].life : 0;
}

const Point3* InterpVec3::GetKeyValue(std::size_t index) const {
    return index < _vecKeys.size() ? &_vecKeys[index].value : nullptr;
}

Point3 InterpVec3::Get(float time, float tension) const {
    if (_vecKeys.empty()) return {};
    time = AdjustTime(time);
    if (_nType != TackActionType::Cardinal && _vecKeys.size() == 2) {
        return between(keyAt(0).value, keyAt(1).value, shareOf(time, _fTotal));
    }

    const Place place = FindKeys(time);
    const Point3 p1 = keyAt(place.index).value;
    const Point3 p2 = keyAt(place.index + 1).value;
    if (_nType == TackActionType::Stepped) return place.share <= 0.5f ? p1 : p2;
    if (_nType == TackActionType::Linear) return between(p1, p2, place.share);

    const Point3 p0 = keyAt(place.index - 1).value;
    const Point3 p3 = keyAt(place.index + 2).value;
    const auto along = [&](float Point3::*axis) {
        return AlgoCardinal(p0.*axis, p1.*axis, p2.*axis, p3.*axis, place.share, tension);
    };
    return {along(&Point3::x), along(&Point3::y), along(&Point3::z)};
}

InterpVec3::Place InterpVec3::FindKeys(float time) const {
    const int count = static_cast<int>(_vecKeys.size());
    float start = 0;
    for (int index = 0; index < count; ++index) {
        const float life = keyAt(index).life;
        if (time < start + life) return {index, shareOf(time - start, life)};
        start += life;
    }
    return {count - 1, 1};
}

const CBaseInterp::BaseKey& InterpVec3::keyAt(int index) const {
    const int count = static_cast<int>(_vecKeys.size());
    const bool wraps = index < 0 ? _bWrapBeforeFirst : _bWrapAfterLast;
    index = wraps ? (index + count) % count : std::clamp(index, 0, count - 1);
    return _vecKeys[_bReverse ? count - 1 - index : index];
}

float InterpVec3::AlgoCardinal(float p0, float p1, float p2, float p3, float w, float tension) {
    const float w2 = w * w;
    const float w3 = w2 * w;
    const float h1 = 2 * w3 - 3 * w2 + 1;
    const float h2 = 3 * w2 - 2 * w3;
    const float h3 = w3 - 2 * w2 + w;
    const float h4 = w3 - w2;
    const float t1 = (p2 - p0) * tension;
    const float t2 = (p3 - p1) * tension;
    return h1 * p1 + h2 * p2 + h3 * t1 + h4 * t2;
}
