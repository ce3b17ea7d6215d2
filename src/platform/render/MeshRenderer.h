#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace engine {

class GameObject;

// Draws a mesh with the material. Vertices bound to a bone follow that bone's transform,
// so one renderer can draw a jointed body (each body part a quad on its bone) and hide or
// show it as a whole; a bone that is gone hides its vertices' triangles.
class MeshRenderer final : public Renderer {
public:
    Mesh& mesh() { return _mesh; }
    const Mesh& mesh() const { return _mesh; }
    const std::vector<Ref<GameObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<GameObject>> bones) { _bones = std::move(bones); }

    Bounds WorldBounds() const override;
    void Emit(GeometryQueue& queue) const override;

    // Fields "Texture" (the material's, a resource path), "Vertices" ([[x, y, z], ...]), "UVs" ([[u, v], ...], one per vertex, default 0),
    // "Triangles" (vertex indices, three per triangle), "Bones" (references) and
    // "VertexBones" (a bone index per vertex, -1 for none), besides the renderer's.
    void Describe(Fields& f) override;

private:
    // World position of each vertex; false for a vertex whose bone is gone.
    void WorldVertices(std::vector<Vector3>& out, std::vector<bool>& live) const;

    Mesh _mesh;
    std::vector<Ref<GameObject>> _bones;
};

}  // namespace engine
