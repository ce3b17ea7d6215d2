#pragma once

#include <vector>

namespace engine {

// Keyed values over time. Linear curves join the keys with straight lines; smooth
// ones with cubic segments whose slopes follow the neighbouring keys and flatten at
// peaks and troughs, so a smooth curve never overshoots a keyed extreme.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };
    enum class Interpolation { Linear, Smooth };

    // `keys` sorted by time, at least one. A curve of a looping clip whose first and
    // last keys sit at 0 and `loopLength` takes its slopes across the seam, also when it
    // gains a fixed amount per loop (an arm turning full circles).
    AnimationCurve(std::vector<Key> keys, Interpolation interpolation, float loopLength = 0);

    // Before the first key and after the last the curve holds their values.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    static float Slope(float before, float at, float after, float span);

    std::vector<Key> _keys;
    std::vector<float> _slopes;
    Interpolation _interpolation;
};

}  // namespace engine
