/*
 * Turns a mesh whose vertices may sit in different bones' spaces into world-space triangles.
 * WorldVertices does the transforming for both WorldBounds and Emit and marks the vertices whose
 * bone is gone; each caller must leave those out. Describe fills the mesh from scene fields,
 * checking the lists against each other before it touches the mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/GeometryQueue.h"

namespace engine {

void MeshRenderer::WorldVertices(std::vector<Vector3>& out, std::vector<bool>& live) const {
    const auto& vertices = _mesh.Vertices();
    out.resize(vertices.size());
    live.assign(vertices.size(), true);
    const Matrix2D own = transform().LocalToWorld();
    // Kept between calls to save allocations. Each bone's matrix is worked out once here, not once
    // per vertex.
    thread_local std::vector<Matrix2D> bones;
    thread_local std::vector<bool> boneLive;
    bones.resize(_bones.size());
    boneLive.resize(_bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        GameObject* bone = _bones[i].Get();
        boneLive[i] = bone != nullptr;
        // For a bone that is gone, bones[i] may still hold a matrix from an earlier call; boneLive
        // keeps it from being used.
        if (bone) bones[i] = bone->transform().LocalToWorld();
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const int b = vertices[i].bone;
        // An index outside the bone list counts as the renderer's own space, as -1 does.
        if (b < 0 || static_cast<size_t>(b) >= bones.size()) {
            out[i] = own.Apply(vertices[i].position);
        } else if (boneLive[b]) {
            out[i] = bones[b].Apply(vertices[i].position);
        } else {
            // out[i] is not written here and may hold an old position, so it means nothing unless
            // live[i] is true.
            live[i] = false;
        }
    }
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds bounds;
    thread_local std::vector<Vector3> world;
    thread_local std::vector<bool> live;
    WorldVertices(world, live);
    for (size_t i = 0; i < world.size(); ++i)
        if (live[i]) bounds.Add(world[i]);
    return bounds;
}

void MeshRenderer::Emit(GeometryQueue& queue) const {
    if (_mesh.Triangles().empty()) return;
    thread_local std::vector<Vector3> world;
    thread_local std::vector<bool> live;
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<std::uint32_t> indices;
    WorldVertices(world, live);
    const std::uint32_t rgba = GeometryQueue::Pack(material().Color());
    const auto& source = _mesh.Vertices();
    vertices.resize(source.size());
    // Vertices without a live bone are copied too, so that the mesh's indices still fit; only
    // their triangles are dropped below.
    for (size_t i = 0; i < source.size(); ++i)
        vertices[i] = {world[i].x, world[i].y, world[i].z, source[i].uv.x, source[i].uv.y, rgba};
    indices.clear();
    const auto& triangles = _mesh.Triangles();
    // Writing t + 2 < size skips an incomplete last triple and cannot wrap around as size - 2
    // would on a short list.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        if (live[triangles[t]] && live[triangles[t + 1]] && live[triangles[t + 2]])
            indices.insert(indices.end(), {triangles[t], triangles[t + 1], triangles[t + 2]});
    // The state has to be set before AddTriangles, which picks its command by it.
    queue.SetState(material().MainTexture(), material().AlphaCutoff());
    queue.AddTriangles(vertices.data(), vertices.size(), indices.data(), indices.size());
}

void MeshRenderer::Describe(Fields& f) {
    DescribeWithTexture(f);
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    std::vector<int> vertexBones;
    f("Vertices", positions);
    f("UVs", uvs);
    f("Triangles", triangles);
    f("Bones", _bones);
    f("VertexBones", vertexBones);
    if (!uvs.empty() && uvs.size() != positions.size()) f.Fail("\"UVs\" needs one entry per vertex");
    if (!vertexBones.empty() && vertexBones.size() != positions.size()) f.Fail("\"VertexBones\" needs one entry per vertex");
    if (triangles.size() % 3 != 0) f.Fail("\"Triangles\" needs three vertex indices per triangle");
    for (int index : triangles)
        if (index < 0 || static_cast<size_t>(index) >= positions.size()) f.Fail("\"Triangles\" names a vertex that does not exist");
    for (int bone : vertexBones)
        if (bone < -1 || bone >= static_cast<int>(_bones.size())) f.Fail("\"VertexBones\" names a bone that does not exist");
    // Without vertices the present mesh is kept, though Bones has already been read.
    if (positions.empty()) return;
    _mesh.Clear();
    // Missing lists fall back per vertex: texture coordinate 0, 0 and bone -1.
    for (size_t i = 0; i < positions.size(); ++i)
        _mesh.AddVertex(positions[i], uvs.empty() ? Vector2{} : uvs[i], vertexBones.empty() ? -1 : vertexBones[i]);
    for (size_t t = 0; t < triangles.size(); t += 3)
        _mesh.AddTriangle(static_cast<std::uint32_t>(triangles[t]), static_cast<std::uint32_t>(triangles[t + 1]),
                          static_cast<std::uint32_t>(triangles[t + 2]));
}

ENGINE_REGISTER_COMPONENT(MeshRenderer);

}  // namespace engine
