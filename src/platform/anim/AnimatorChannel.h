#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Transform;

// A transform value a clip can key: local rotation (degrees) or one axis of the
// local position or scale.
enum class AnimatorChannel { Rotation, PositionX, PositionY, ScaleX, ScaleY };

// "rotation", "position.x", "position.y", "scale.x", "scale.y".
std::optional<AnimatorChannel> ParseAnimatorChannel(std::string_view name);
float ReadChannel(const Transform& transform, AnimatorChannel channel);
// Writes only when the value differs, so an unchanged pose leaves Version() alone.
void WriteChannel(Transform& transform, AnimatorChannel channel, float value);
// Moves `from` toward `to` by `t` (0..1); rotations take the shorter way round.
float BlendChannel(AnimatorChannel channel, float from, float to, float t);

}  // namespace engine
