#pragma once

#include "platform/core/Math.h"
#include "platform/core/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

// Textured triangles. Each vertex has a position, a texture coordinate and a bone: the
// index of the transform (of the renderer's bone list) whose space the position is in,
// or -1 for the renderer's own space.
class Mesh {
public:
    struct MeshVertex {
        Vector3 position;
        Vector2 uv;
        int bone = -1;
    };

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Triangles() const { return _triangles; }
    size_t TriangleCount() const { return _triangles.size() / 3; }

    void Clear();
    // Returns the index of the new vertex.
    std::uint32_t AddVertex(Vector3 position, Vector2 uv, int bone = -1);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A rectangle in the bone's space (lower-left corner, size; z as given) showing the
    // texture-coordinate rectangle `uv`, its lower edge along the rectangle's lower edge.
    void AddQuad(const Rect& rect, const Rect& uv, int bone = -1, float z = 0);

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _triangles;
};

}  // namespace engine
