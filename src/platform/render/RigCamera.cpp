/*
 * Takes a new, larger stamp at every enabling, before registering, so that the rig camera switched
 * on last can be told apart.
 */
#include "platform/render/RigCamera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void RigCamera::OnEnable() {
    RenderSystem& system = RenderSystem::Current();
    _stamp = system.NextStamp();
    system.Register(this);
}

void RigCamera::OnDisable() { RenderSystem::Current().Unregister(this); }

ENGINE_REGISTER_COMPONENT(RigCamera);

}  // namespace engine
