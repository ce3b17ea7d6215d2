/*
 * Runs one layer's state machine and computes its pose. Update picks a transition, moves the
 * playing states forward and gathers their weighted clips as leaves; Sample then turns those
 * leaves and times into _pose. A fade exists exactly while _next holds a state, and HandOver ends
 * it by making that state the current one. Leaves are refreshed only by Advance, so after Play or
 * Restart a Sample without an Update shows the rest pose.
 */
#include "platform/anim/AnimatorLayerPlayer.h"

#include "platform/anim/AnimatorParameters.h"

#include <algorithm>
#include <cmath>

namespace engine {

using Transition = AnimatorController::Transition;

namespace {
// Drops the whole passes: 2.25 gives 0.25, and exactly 1 gives 0.
float Phase(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }

// For a clip of 2 seconds at normalized time 1.25, a looping clip is read at 0.5 s, while one that
// does not loop stays at its end, 2 s.
float ClipTime(const AnimationClip& clip, float normalizedTime) {
    return (clip.Loop() ? Phase(normalizedTime) : std::min(normalizedTime, 1.0f)) * clip.Length();
}
}  // namespace

// Keeps references into the controller, which must outlive the player; the layer index is not
// checked.
AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorController& controller, int layer)
    : _controller(controller), _layer(controller.Layers()[static_cast<size_t>(layer)]) {}

const AnimatorController::State& AnimatorLayerPlayer::StateAt(int index) const {
    return _layer.states[static_cast<size_t>(index)];
}

void AnimatorLayerPlayer::Restart(const std::vector<float>& rest) {
    Play(_layer.defaultState);
    _pose = rest;
}

void AnimatorLayerPlayer::Playing::Start(int playState, float playTime) {
    state = playState;
    time = playTime;
    fresh = true;
    leaves.clear();
}

void AnimatorLayerPlayer::Play(int state) {
    _current.Start(state);
    _next.Start(-1);
    _sourceFrozen = false;
}

// Swapping keeps the destination's time and pending start events, and lets both leaf buffers be
// reused.
void AnimatorLayerPlayer::HandOver() {
    std::swap(_current, _next);
    _next.Start(-1);
    _sourceFrozen = false;
}

void AnimatorLayerPlayer::Update(float deltaTime, AnimatorParameters& parameters, bool collectEvents,
                                 std::vector<const std::string*>& events) {
    StartTransition(parameters, false);
    if (!Fading() || !_sourceFrozen) Advance(_current, deltaTime, parameters, collectEvents, events);
    if (!Fading()) {
        // A clip that reached its exit time hands over in the frame its end events fire.
        StartTransition(parameters, true);
        return;
    }
    Advance(_next, deltaTime, parameters, collectEvents, events);
    _fadeElapsed += deltaTime;
    if (_fadeElapsed >= _fadeDuration) HandOver();
}

bool AnimatorLayerPlayer::StartTransition(AnimatorParameters& parameters, bool exitTimeOnly) {
    for (const Transition& t : _layer.transitions) {
        if (exitTimeOnly && !t.exitTime) continue;
        if (t.from == Transition::AnyState) {
            if (!parameters.Holds(t.conditions)) continue;
            // Done before the check for the state already playing, so a trigger that asks for that
            // state is used up too and cannot restart it in a later frame.
            parameters.Consume(t.conditions);
            // Asking for the state already playing is answered by being in it.
            if (t.to == CurrentState() && !t.toSelf) continue;
            Begin(t);
            return true;
        }
        // A fade runs to its end unless an any-state transition cuts in.
        if (Fading() || t.from != _current.state) continue;
        // Time is not wrapped, so once the exit time is passed this stays true and the conditions
        // may come true later.
        if (t.exitTime && _current.time < *t.exitTime) continue;
        if (!parameters.Holds(t.conditions)) continue;
        parameters.Consume(t.conditions);
        Begin(t);
        return true;
    }
    return false;
}

void AnimatorLayerPlayer::Begin(const Transition& t) {
    // Read before _next.Start overwrites the time. A source at 1.3 passes on 0.3; during a fade
    // the source is the state being faded into.
    const float time = t.keepPhase ? Phase(Fading() ? _next.time : _current.time) : 0.0f;
    if (Fading() && t.duration > 0) {
        // Cut into a fade: start the new one from the pose it had reached.
        _snapshot = _pose;
        _sourceFrozen = true;
    }
    _next.Start(t.to, time);
    // Ending the fade here also keeps a zero _fadeDuration away from the division in Sample.
    if (t.duration <= 0) {
        HandOver();
        return;
    }
    _fadeElapsed = 0;
    _fadeDuration = t.duration;
}

// Moves one state's normalized time by rate * deltaTime / length, with the length averaged by
// weight so that blended clips stay in step. Clips of 1 s at weight 0.25 and 0.6 s at 0.75 give
// 0.7 s, so a frame of 0.07 s at rate 1 adds 0.1.
void AnimatorLayerPlayer::Advance(Playing& p, float deltaTime, const AnimatorParameters& parameters, bool collectEvents,
                                  std::vector<const std::string*>& events) {
    const AnimatorController::State& state = StateAt(p.state);
    p.leaves.clear();
    state.motion.CollectLeaves(parameters.Values(), 1.0f, p.leaves);

    float length = 0;  // the blended length of one pass; a state without clips counts seconds
    for (const auto& leaf : p.leaves) length += leaf.weight * leaf.clip->Length();
    if (length <= 0) length = 1;
    float rate = state.speed;
    if (state.speedParameter >= 0) rate *= parameters.Values()[static_cast<size_t>(state.speedParameter)];
    const float from = p.time;
    // A negative rate counts as 0: time may stand still but does not run backwards, which the
    // event scan below depends on.
    const float to = from + std::max(rate, 0.0f) * deltaTime / length;

    if (collectEvents && !p.leaves.empty()) {
        // Events come from the clip that weighs most, so a blend of gaits raises each footfall once.
        const auto dominant = std::max_element(p.leaves.begin(), p.leaves.end(),
                                               [](const auto& a, const auto& b) { return a.weight < b.weight; });
        const AnimationClip& clip = *dominant->clip;
        const int lastPass = clip.Loop() ? static_cast<int>(std::floor(to)) : 0;
        // A frame can cross the end of a loop, so each pass it touches is scanned. From 0.9 to 1.2
        // these are passes 0 and 1, and an event at 5% of the clip is due at 1.05.
        for (int pass = clip.Loop() ? static_cast<int>(std::floor(from)) : 0; pass <= lastPass; ++pass) {
            for (const auto& event : clip.Events()) {
                const float at = static_cast<float>(pass) + event.time / clip.Length();
                // The start is excluded because the previous frame already raised events at that
                // time; only a fresh state includes it, or an event at time 0 would be lost.
                if ((p.fresh ? at >= from : at > from) && at <= to) events.push_back(&event.name);
            }
        }
    }
    p.time = to;
    p.fresh = false;
}

void AnimatorLayerPlayer::SampleState(const Playing& p, const std::vector<float>& rest, std::vector<float>& out) {
    out = rest;
    float total = 0;
    for (const auto& leaf : p.leaves) {
        total += leaf.weight;
        // True for the first leaf, as leaf weights are above 0; it is sampled straight into the
        // output with no blend.
        if (total == leaf.weight) {
            leaf.clip->Sample(ClipTime(*leaf.clip, p.time), out);
            continue;
        }
        _leafPose = rest;
        leaf.clip->Sample(ClipTime(*leaf.clip, p.time), _leafPose);
        // Dividing by the running total gives each leaf its share in the end: weights 0.2, 0.3,
        // 0.5 blend the second by 0.6 and the third by 0.5.
        BlendToward(out, _leafPose, leaf.weight / total);
    }
}

void AnimatorLayerPlayer::BlendToward(std::vector<float>& pose, const std::vector<float>& target, float t) const {
    const auto& entries = _controller.Channels().Entries();
    for (size_t c = 0; c < pose.size(); ++c)
        if (_layer.channels[c]) pose[c] = BlendChannel(entries[c].channel, pose[c], target[c], t);
}

void AnimatorLayerPlayer::Sample(const std::vector<float>& rest) {
    if (!Fading()) {
        SampleState(_current, rest, _pose);
        return;
    }
    if (_sourceFrozen) _pose = _snapshot;
    else SampleState(_current, rest, _pose);
    SampleState(_next, rest, _scratch);
    BlendToward(_pose, _scratch, std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f));
}

}  // namespace engine
