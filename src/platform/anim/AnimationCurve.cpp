#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, Interpolation interpolation, float loopLength)
    : _keys(std::move(keys)), _slopes(_keys.size(), 0.0f), _interpolation(interpolation) {
    const size_t n = _keys.size();
    if (_interpolation != Interpolation::Smooth || n < 2) return;
    for (size_t i = 1; i + 1 < n; ++i)
        _slopes[i] = Slope(_keys[i - 1].value, _keys[i].value, _keys[i + 1].value, _keys[i + 1].time - _keys[i - 1].time);
    const bool wraps = loopLength > 0 && n >= 3 && _keys.front().time == 0 && _keys.back().time == loopLength;
    if (wraps) {
        // Across the seam the key before is the last but one, a loop earlier, and the key after the
        // second. A curve that gains a whole turn per loop carries that gain across the seam.
        const float gain = _keys.back().value - _keys.front().value;
        const float span = _keys[1].time + (loopLength - _keys[n - 2].time);
        _slopes.front() = _slopes.back() = Slope(_keys[n - 2].value - gain, _keys.front().value, _keys[1].value, span);
    }
}

float AnimationCurve::Slope(float before, float at, float after, float span) {
    if ((at - before) * (after - at) <= 0 || span <= 0) return 0;  // a peak, a trough or a flat stretch
    return (after - before) / span;
}

float AnimationCurve::Evaluate(float time) const {
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const size_t i = static_cast<size_t>(next - _keys.begin()) - 1;
    const Key& a = _keys[i];
    const Key& b = _keys[i + 1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (time - a.time) / span;
    if (_interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * u;
    const float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * _slopes[i] + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * span * _slopes[i + 1];
}

}  // namespace engine
