#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// One corner of a drawn triangle: position, texture coordinate and colour (8-bit RGBA,
// red in the lowest byte).
struct Vertex {
    float x, y, z;
    float u, v;
    std::uint32_t rgba;
};

// A run of triangles drawn with one texture and cutoff.
struct DrawCommand {
    const Texture* texture;  // null: only plain colour
    float alphaCutoff;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
};

// Triangles collected for one pass (the world or the screen), in drawing order; runs with
// the same texture and cutoff merge into one command. Plain-colour triangles carry
// UntexturedU as their texture coordinate and join whatever command runs, so they cost
// no extra draw call.
class GeometryQueue {
public:
    static constexpr float UntexturedU = -2;

    void Clear();
    // Null: plain colour.
    void SetState(const Texture* texture, float alphaCutoff = 0);
    // Corners in order around the quad (lower-left, upper-left, upper-right, lower-right).
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Appends vertices; indices count from the first of them.
    void AddTriangles(const Vertex* vertices, size_t vertexCount, const std::uint32_t* indices, size_t indexCount);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    bool Empty() const { return _indices.empty(); }

    static std::uint32_t Pack(const Color& c);

private:
    DrawCommand& Current();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawCommand> _commands;
    const Texture* _texture = nullptr;
    bool _untextured = false;
    float _alphaCutoff = 0;
};

}  // namespace engine
