/*
 * Moves the drawing camera to the active rig camera once per Follow call, blending when the target
 * changes. The blend runs from a stored start pose to the target's current pose, so a target that
 * moves meanwhile is still met.
 */
#include "platform/render/CameraRig.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RigCamera.h"

namespace engine {

void CameraRig::Follow(float realDelta) {
    RigCamera* target = RenderSystem::Current().ActiveRigCamera();
    if (!target) {
        _active = nullptr;
        return;
    }
    Transform& self = transform();
    if (target != _active.Get()) {
        // With no previous target the elapsed time starts at the full blend time, so the camera
        // jumps there. Otherwise the blend starts from the present pose, even in the middle of
        // another blend.
        const bool first = !_active;
        _active = target;
        _blendFrom = self.Position();
        _blendFromRotation = self.Rotation();
        _blendElapsed = first ? _blendTime : 0;
    } else {
        _blendElapsed = std::min(_blendElapsed + realDelta, _blendTime);
    }
    const Transform& to = target->transform();
    if (!IsBlending()) {
        self.SetPosition(to.Position());
        self.SetRotation(to.Rotation());
        return;
    }
    const float t = _blendElapsed / _blendTime;
    // Smoothstep has zero slope at both ends: t = 0.25 gives 0.156, t = 0.5 gives 0.5.
    const float eased = t * t * (3 - 2 * t);
    self.SetPosition(Vector3::Lerp(_blendFrom, to.Position(), eased));
    self.SetRotation(_blendFromRotation + Mathf::DeltaAngle(_blendFromRotation, to.Rotation()) * eased);
}

void CameraRig::Describe(Fields& f) { f("BlendTime", _blendTime); }

void CameraRig::OnEnable() {
    // Forgetting the target makes the next Follow jump instead of blending from an old pose.
    _active = nullptr;
    RenderSystem::Current().Register(this);
}

void CameraRig::OnDisable() { RenderSystem::Current().Unregister(this); }

ENGINE_REGISTER_COMPONENT(CameraRig);

}  // namespace engine
