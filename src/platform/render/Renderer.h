#pragma once

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace engine {

class GeometryQueue;

// Something drawn in the world. The world is drawn far to near (by depth, the world z of
// the renderer's object), then by sorting order, then in the order renderers were enabled.
// Switching the component off (SetEnabled(false)) hides it.
class Renderer : public Component {
public:
    Material& material() { return _material; }
    const Material& material() const { return _material; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // True while the renderer is switched on, its object is active and its bounds are in
    // view of an enabled camera.
    bool IsVisible() const;

    // The world-space box of what it draws; empty when it draws nothing.
    virtual Bounds WorldBounds() const = 0;
    // Engine side: appends its triangles, in world space.
    virtual void Emit(GeometryQueue& queue) const = 0;

    // Fields "Color", "AlphaCutoff", "SortingOrder".
    void Describe(Fields& f) override;

protected:
    // The same, with the material's "Texture" too.
    void DescribeWithTexture(Fields& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    Material _material;
    int _sortingOrder = 0;
};

}  // namespace engine
