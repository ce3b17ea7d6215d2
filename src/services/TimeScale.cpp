/*
 * Changes the time scale and the physics step as a pair, at once or eased over frames by a routine
 * that goes through the immediate setter.
 */
#include "services/TimeScale.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace game {

void SetTimeScaleWithPhysicsStep(float scale) {
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(scale * PhysicsStep);
}

engine::Routine EaseTimeScale(float target) {
    while (engine::Time::TimeScale() != target) {
        // Steps by unscaled time: at time scale 0 the scaled delta is 0 too, and the easing could
        // never leave it.
        SetTimeScaleWithPhysicsStep(
            engine::Mathf::MoveTowards(engine::Time::TimeScale(), target, engine::Time::UnscaledDeltaTime()));
        co_await engine::NextFrame{};
    }
    SetTimeScaleWithPhysicsStep(target);
}

}  // namespace game
