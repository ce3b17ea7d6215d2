#pragma once

namespace engine {

// The frame clock. The engine advances it; game code reads it.
class Time {
public:
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Scaled frame delta; inside a fixed step, the fixed step length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled clock (stands still at time scale 0) and the unscaled one.
    static float TimeSinceStart();
    static float UnscaledTime();

    static float TimeScale();
    static void SetTimeScale(float scale);  // negative becomes 0

    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);  // kept above a small minimum, never 0 or negative

    static int FrameCount();
    static bool InFixedStep();

    // Engine side.
    static void Reset();
    static void BeginFrame(float realDelta);
    // Whether another fixed step is due this frame; consumes it from the accumulator.
    static bool TakeFixedStep();
    static void SetInFixedStep(bool inStep);
};

}  // namespace engine
