#pragma once

#include "platform/core/Routine.h"

namespace game {

// The physics step at normal speed: 60 steps a second.
inline constexpr float PhysicsStep = 1.0f / 60.0f;

// Sets the time scale and the physics step that keeps 60 steps per real second with it.
void SetTimeScaleWithPhysicsStep(float scale);

// Moves the time scale toward `target` by at most the real frame time each frame, the
// physics step along, and ends once it is there (at once when it already is).
engine::Routine EaseTimeScale(float target);

}  // namespace game
