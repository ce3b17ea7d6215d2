/*
 * Gathers triangles into shared vertex and index arrays and cuts the index list into draw
 * commands. SetState only records the state; the next AddQuad or AddTriangles turns it into a
 * command through Current.
 */
#include "platform/render/GeometryQueue.h"

namespace engine {

void GeometryQueue::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _texture = nullptr;
    _untextured = false;
    _alphaCutoff = 0;
}

void GeometryQueue::SetState(const Texture* texture, float alphaCutoff) {
    _untextured = texture == nullptr;
    // Null leaves the last texture in place, so plain colour alone does not make Current start a
    // new command.
    if (texture) _texture = texture;
    _alphaCutoff = alphaCutoff;
}

DrawCommand& GeometryQueue::Current() {
    // Only the last command can grow, which keeps drawing order. After one quad, a new texture
    // starts a command at firstIndex 6.
    if (_commands.empty() || _commands.back().texture != _texture || _commands.back().alphaCutoff != _alphaCutoff)
        _commands.push_back({_texture, _alphaCutoff, static_cast<std::uint32_t>(_indices.size()), 0});
    return _commands.back();
}

void GeometryQueue::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    DrawCommand& command = Current();
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const Vertex* v : {&a, &b, &c, &d}) {
        _vertices.push_back(*v);
        if (_untextured) _vertices.back().u = UntexturedU;
    }
    // With 4 vertices stored before, the triangles are 4, 5, 6 and 4, 6, 7.
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), quad, quad + 6);
    command.indexCount += 6;
}

void GeometryQueue::AddTriangles(const Vertex* vertices, size_t vertexCount, const std::uint32_t* indices, size_t indexCount) {
    DrawCommand& command = Current();
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    if (_untextured)
        for (size_t i = _vertices.size() - vertexCount; i < _vertices.size(); ++i) _vertices[i].u = UntexturedU;
    for (size_t i = 0; i < indexCount; ++i) _indices.push_back(base + indices[i]);
    command.indexCount += static_cast<std::uint32_t>(indexCount);
}

std::uint32_t GeometryQueue::Pack(const Color& c) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
    auto byte = [](float v) -> std::uint32_t { return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace engine
