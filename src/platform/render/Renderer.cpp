/*
 * Keeps a drawable component in the RenderSystem's list while it is enabled, and answers
 * visibility by testing its world box against the registered cameras.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace engine {

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    if (bounds.Empty()) return false;
    // One camera that sees the box is enough; with no camera registered the answer is false.
    for (Camera* camera : RenderSystem::Current().Cameras())
        if (camera->CanSee(bounds)) return true;
    return false;
}

void Renderer::Describe(Fields& f) {
    _material.Describe(f, false);
    f("SortingOrder", _sortingOrder);
}

void Renderer::DescribeWithTexture(Fields& f) {
    _material.Describe(f, true);
    f("SortingOrder", _sortingOrder);
}

void Renderer::OnEnable() { RenderSystem::Current().Register(this); }
void Renderer::OnDisable() { RenderSystem::Current().Unregister(this); }

}  // namespace engine
