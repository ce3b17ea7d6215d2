/*
 * Ties each channel to one number of a transform, so clips and layers can handle poses as plain
 * floats. Names are parsed when a clip loads, and values are then read, blended and written by
 * channel.
 */
#include "platform/anim/AnimatorChannel.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace engine {

// Names must match exactly, case included; anything else gives nullopt for the caller to report.
std::optional<AnimatorChannel> ParseAnimatorChannel(std::string_view name) {
    if (name == "rotation") return AnimatorChannel::Rotation;
    if (name == "position.x") return AnimatorChannel::PositionX;
    if (name == "position.y") return AnimatorChannel::PositionY;
    if (name == "scale.x") return AnimatorChannel::ScaleX;
    if (name == "scale.y") return AnimatorChannel::ScaleY;
    return std::nullopt;
}

float ReadChannel(const Transform& transform, AnimatorChannel channel) {
    switch (channel) {
        case AnimatorChannel::Rotation: return transform.LocalRotation();
        case AnimatorChannel::PositionX: return transform.LocalPosition().x;
        case AnimatorChannel::PositionY: return transform.LocalPosition().y;
        case AnimatorChannel::ScaleX: return transform.LocalScale().x;
        case AnimatorChannel::ScaleY: return transform.LocalScale().y;
    }
    return 0;
}

void WriteChannel(Transform& transform, AnimatorChannel channel, float value) {
    if (ReadChannel(transform, channel) == value) return;
    // Position and scale are set as whole vectors, so the current one is read first to keep the
    // other axes.
    Vector3 p = transform.LocalPosition();
    Vector3 s = transform.LocalScale();
    switch (channel) {
        case AnimatorChannel::Rotation: transform.SetLocalRotation(value); return;
        case AnimatorChannel::PositionX: p.x = value; transform.SetLocalPosition(p); return;
        case AnimatorChannel::PositionY: p.y = value; transform.SetLocalPosition(p); return;
        case AnimatorChannel::ScaleX: s.x = value; transform.SetLocalScale(s); return;
        case AnimatorChannel::ScaleY: s.y = value; transform.SetLocalScale(s); return;
    }
}

// From 350 to 10 degrees at t 0.5, the shorter difference is 20, giving 360; a plain blend would
// give 180. The result is not wrapped back into one turn.
float BlendChannel(AnimatorChannel channel, float from, float to, float t) {
    if (channel == AnimatorChannel::Rotation) return from + Mathf::DeltaAngle(from, to) * t;
    return from + (to - from) * t;
}

}  // namespace engine
