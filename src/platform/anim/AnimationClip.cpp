/*
 * Turns clip JSON into a checked AnimationClip and samples it into a pose array. Each curve's path
 * and channel are interned in the table passed in, and the index that comes back is the slot
 * Sample writes, so clips sharing a table agree on the layout of a pose. A failed check throws,
 * which discards the half-built clip.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/anim/AnimJsonReader.h"
#include "platform/anim/AnimatorChannelTable.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
AnimationCurve::Interpolation ReadInterpolation(const AnimJsonReader& curve) {
    if (!curve.Has("interpolation")) return AnimationCurve::Interpolation::Smooth;
    const std::string name = curve["interpolation"].String();
    if (name == "linear") return AnimationCurve::Interpolation::Linear;
    if (name == "smooth") return AnimationCurve::Interpolation::Smooth;
    curve["interpolation"].Fail("expected \"linear\" or \"smooth\"");
}

// Enforces what AnimationCurve relies on, at least one key and rising times. In a clip of length
// 1, times 0, 0.5, 1 pass, while 0, 0.5, 0.5 fails at the third key.
std::vector<AnimationCurve::Key> ReadKeys(const AnimJsonReader& keys, float length) {
    std::vector<AnimationCurve::Key> out;
    if (keys.Size() == 0) keys.Fail("a curve needs at least one key");
    for (size_t i = 0; i < keys.Size(); ++i) {
        const AnimJsonReader key = keys.At(i);
        if (key.Size() != 2) key.Fail("expected [time, value]");
        const float time = key.At(0).Number(), value = key.At(1).Number();
        if (time < 0 || time > length) key.At(0).Fail("key time outside the clip's length");
        if (!out.empty() && time <= out.back().time) key.At(0).Fail("key times must increase");
        if (!std::isfinite(value)) key.At(1).Fail("expected a finite value");
        out.push_back({time, value});
    }
    return out;
}
}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& file,
                                                       AnimatorChannelTable& channels) {
    const AnimJsonReader root(json, file);
    root.OnlyKeys({"length", "loop", "curves", "events"});
    auto clip = std::make_unique<AnimationClip>();
    clip->_length = root["length"].Number();
    // Written as a negation so that NaN fails too, since a comparison with NaN is false.
    if (!(clip->_length > 0) || !std::isfinite(clip->_length)) root["length"].Fail("the length must be above 0 seconds");
    clip->_loop = root.Bool("loop", false);

    if (root.Has("curves")) {
        const AnimJsonReader curves = root["curves"];
        for (size_t i = 0; i < curves.Size(); ++i) {
            const AnimJsonReader curve = curves.At(i);
            curve.OnlyKeys({"path", "channel", "interpolation", "keys"});
            const auto channel = ParseAnimatorChannel(curve["channel"].String());
            if (!channel) curve["channel"].Fail(R"(expected "rotation", "position.x", "position.y", "scale.x" or "scale.y")");
            const int index = channels.Intern(curve["path"].String(), *channel);
            // Two curves on one index would write the same pose slot and the later would win.
            // Comparing indices also catches "." and an empty path, which intern to the same
            // entry.
            for (const Curve& other : clip->_curves)
                if (other.channel == index) curve.Fail("a second curve for the same path and channel");
            // A loop length of 0 keeps the curve from taking its slopes across the seam.
            clip->_curves.push_back({index, AnimationCurve(ReadKeys(curve["keys"], clip->_length), ReadInterpolation(curve),
                                                           clip->_loop ? clip->_length : 0)});
        }
    }
    if (root.Has("events")) {
        const AnimJsonReader events = root["events"];
        for (size_t i = 0; i < events.Size(); ++i) {
            const AnimJsonReader event = events.At(i);
            event.OnlyKeys({"time", "name"});
            const float time = event["time"].Number();
            if (time < 0 || time > clip->_length) event["time"].Fail("event time outside the clip's length");
            const std::string name = event["name"].String();
            if (name.empty()) event["name"].Fail("an event needs a name");
            clip->_events.push_back({time, name});
        }
        // The file may list events in any order; the stable sort keeps those at equal times in
        // file order.
        std::stable_sort(clip->_events.begin(), clip->_events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    return clip;
}

// The pose must already have a slot for each index used here, as nothing is resized or checked.
// Time is not wrapped, so a looping clip needs it brought within the length first.
void AnimationClip::Sample(float time, std::vector<float>& pose) const {
    for (const Curve& c : _curves) pose[static_cast<size_t>(c.channel)] = c.curve.Evaluate(time);
}

}  // namespace engine
