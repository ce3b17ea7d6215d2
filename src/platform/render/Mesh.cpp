/*
 * Appends vertices and index triples to two flat lists, so an index returned by AddVertex stays
 * good until Clear.
 */
#include "platform/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
}

std::uint32_t Mesh::AddVertex(Vector3 position, Vector2 uv, int bone) {
    _vertices.push_back({position, uv, bone});
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _triangles.insert(_triangles.end(), {a, b, c});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, int bone, float z) {
    // The corners run lower-left, upper-left, upper-right, lower-right, and both triangles share
    // the diagonal from a to c. In a mesh that already has 4 vertices they get indices 4 to 7.
    const std::uint32_t a = AddVertex({rect.x, rect.y, z}, {uv.x, uv.y}, bone);
    const std::uint32_t b = AddVertex({rect.x, rect.y + rect.height, z}, {uv.x, uv.y + uv.height}, bone);
    const std::uint32_t c = AddVertex({rect.x + rect.width, rect.y + rect.height, z}, {uv.x + uv.width, uv.y + uv.height}, bone);
    const std::uint32_t d = AddVertex({rect.x + rect.width, rect.y, z}, {uv.x + uv.width, uv.y}, bone);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace engine
