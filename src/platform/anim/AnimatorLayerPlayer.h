#pragma once

#include "platform/anim/AnimatorController.h"

#include <string>
#include <vector>

namespace engine {

class AnimatorParameters;

// The running state machine of one layer: the state it plays, a cross-fade to the
// next one, their times, and the pose they make.
class AnimatorLayerPlayer {
public:
    AnimatorLayerPlayer(const AnimatorController& controller, int layer);

    // Back to the default state at its start, no fade; the pose starts as `rest`.
    void Restart(const std::vector<float>& rest);
    // Jumps to a state at its start, dropping any fade.
    void Play(int state);

    // One frame of `deltaTime` seconds: starts the first transition whose conditions
    // hold (using up its triggers), advances the playing states and the fade, appends
    // the events crossed to `events` when `collectEvents`, and then lets a state that
    // has just reached its exit time hand over at once.
    void Update(float deltaTime, AnimatorParameters& parameters, bool collectEvents,
                std::vector<const std::string*>& events);
    // The layer's pose for this frame: channels the playing clips do not key keep `rest`.
    void Sample(const std::vector<float>& rest);
    const std::vector<float>& Pose() const { return _pose; }

    // The state playing, or being faded into.
    int CurrentState() const { return Fading() ? _next.state : _current.state; }
    bool Fading() const { return _next.state >= 0; }
    float NormalizedTime() const { return Fading() ? _next.time : _current.time; }

private:
    struct Playing {
        int state = -1;
        float time = 0;     // normalized: 1 is one pass through the motion
        bool fresh = true;  // events at its start time are still due
        std::vector<AnimatorMotion::Leaf> leaves;

        // Plays `state` from `time`, keeping the leaves' capacity.
        void Start(int state, float time = 0);
    };

    // The fade's destination becomes the state playing; the buffers of both are kept.
    void HandOver();

    // Starts the first transition that may go; with `exitTimeOnly`, only those waiting for an exit time.
    bool StartTransition(AnimatorParameters& parameters, bool exitTimeOnly);
    void Begin(const AnimatorController::Transition& transition);
    void Advance(Playing& playing, float deltaTime, const AnimatorParameters& parameters, bool collectEvents,
                 std::vector<const std::string*>& events);
    void SampleState(const Playing& playing, const std::vector<float>& rest, std::vector<float>& out);
    void BlendToward(std::vector<float>& pose, const std::vector<float>& target, float t) const;
    const AnimatorController::State& StateAt(int index) const;

    const AnimatorController& _controller;
    const AnimatorController::Layer& _layer;
    Playing _current;  // the source while fading
    Playing _next;     // the destination while fading; state -1 otherwise
    bool _sourceFrozen = false;  // the fade starts from _snapshot, not a playing state
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    std::vector<float> _pose;
    std::vector<float> _snapshot;
    std::vector<float> _scratch;
    std::vector<float> _leafPose;
};

}  // namespace engine
