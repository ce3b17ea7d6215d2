/*
 * Keeps a scaled and an unscaled clock and works out the fixed steps a frame owes. BeginFrame
 * advances both clocks and adds the scaled time to an accumulator, from which TakeFixedStep then
 * takes one step per call until it returns false.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
// The step must stay above zero, or TakeFixedStep would never return false.
constexpr float MinimumFixedStep = 1e-5f;

struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // Summed in double, since a float total would lose more of each small delta as it grows.
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};
Clock clock;
}  // namespace

float Time::DeltaTime() { return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime; }
float Time::UnscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(clock.time); }
float Time::UnscaledTime() { return static_cast<float>(clock.unscaledTime); }
float Time::TimeScale() { return clock.timeScale; }
void Time::SetTimeScale(float scale) { clock.timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return clock.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) { clock.fixedDeltaTime = std::max(MinimumFixedStep, step); }
int Time::FrameCount() { return clock.frameCount; }
bool Time::InFixedStep() { return clock.inFixedStep; }

void Time::Reset() { clock = Clock{}; }

void Time::BeginFrame(float realDelta) {
    // A long stall counts as MaximumDeltaTime at most, which also limits the fixed steps that
    // follow it.
    const float delta = std::clamp(realDelta, 0.0f, MaximumDeltaTime);
    clock.unscaledDeltaTime = delta;
    clock.deltaTime = delta * clock.timeScale;
    clock.unscaledTime += delta;
    clock.time += clock.deltaTime;
    clock.fixedAccumulator += clock.deltaTime;
    ++clock.frameCount;
}

bool Time::TakeFixedStep() {
    // A small tolerance keeps float round-off from dropping a step the frame owes.
    if (clock.fixedAccumulator + 1e-7 < clock.fixedDeltaTime) return false;
    // What is left carries over: 0.05 s at a step of 0.02 gives two steps and leaves 0.01 for the
    // next frame.
    clock.fixedAccumulator -= clock.fixedDeltaTime;
    return true;
}

void Time::SetInFixedStep(bool inStep) { clock.inFixedStep = inStep; }

}  // namespace engine
