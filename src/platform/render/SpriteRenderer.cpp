/*
 * Places a sprite's four corners in the world and uses them both for the bounds that visibility is
 * tested with and for the quad that is drawn, so the two agree. Without a sprite the bounds stay
 * empty and nothing is queued.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/GeometryQueue.h"

namespace engine {

// Reads _sprite unchecked: callers must rule out null first.
void SpriteRenderer::Corners(Vector3 (&out)[4]) const {
    const Vector2 size = _sprite->Size();
    const Vector2 pivot = _sprite->Pivot();
    // Puts the pivot at the object's origin: size (2, 1) with pivot (0.5, 0.5) starts at (-1,
    // -0.5) and ends at (1, 0.5).
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const Matrix2D m = transform().LocalToWorld();
    out[0] = m.Apply({x0, y0, 0});
    out[1] = m.Apply({x0, y0 + size.y, 0});
    out[2] = m.Apply({x0 + size.x, y0 + size.y, 0});
    out[3] = m.Apply({x0 + size.x, y0, 0});
}

Bounds SpriteRenderer::WorldBounds() const {
    Bounds bounds;
    if (!_sprite) return bounds;
    Vector3 corners[4];
    Corners(corners);
    // All four corners count, since under rotation two opposite ones do not span the box.
    for (const Vector3& c : corners) bounds.Add(c);
    return bounds;
}

void SpriteRenderer::Emit(GeometryQueue& queue) const {
    if (!_sprite) return;
    Vector3 p[4];
    Corners(p);
    const Rect uv = _sprite->UV();
    const std::uint32_t rgba = GeometryQueue::Pack(material().Color() * _color);
    queue.SetState(_sprite->GetTexture(), material().AlphaCutoff());
    queue.AddQuad({p[0].x, p[0].y, p[0].z, uv.x, uv.y, rgba}, {p[1].x, p[1].y, p[1].z, uv.x, uv.y + uv.height, rgba},
                  {p[2].x, p[2].y, p[2].z, uv.x + uv.width, uv.y + uv.height, rgba}, {p[3].x, p[3].y, p[3].z, uv.x + uv.width, uv.y, rgba});
}

void SpriteRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("Sprite", _sprite);
    f("SpriteColor", _color);
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
