#pragma once

#include "platform/anim/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorChannelTable;

// Keyed channels of named child objects over a length of time, with events.
//   {"length": 1.0, "loop": true,
//    "curves": [{"path": "Ragdoll/LowerTorso", "channel": "rotation", "interpolation": "smooth",
//                "keys": [[0, 0], [0.5, 5], [1, 0]]}],
//    "events": [{"time": 0.5, "name": "OnFootDown"}]}
class AnimationClip {
public:
    struct Curve {
        int channel;  // index in the controller's channel table
        AnimationCurve curve;
    };
    struct Event {
        float time;
        std::string name;
    };

    // Throws SceneError naming `file` and the JSON path of the first fault.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& json, const std::string& file,
                                                   AnimatorChannelTable& channels);

    float Length() const { return _length; }
    bool Loop() const { return _loop; }
    const std::vector<Curve>& Curves() const { return _curves; }
    const std::vector<Event>& Events() const { return _events; }  // in time order

    // Writes the keyed channels at `time` (seconds) into `pose`; others are left as they are.
    void Sample(float time, std::vector<float>& pose) const;

private:
    float _length = 0;
    bool _loop = false;
    std::vector<Curve> _curves;
    std::vector<Event> _events;
};

}  // namespace engine
