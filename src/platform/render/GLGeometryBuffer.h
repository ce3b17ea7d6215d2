#pragma once

namespace engine {

class GeometryQueue;

// Vertex and index buffers that take a queue's triangles each frame.
class GLGeometryBuffer {
public:
    GLGeometryBuffer();
    ~GLGeometryBuffer();
    GLGeometryBuffer(const GLGeometryBuffer&) = delete;
    GLGeometryBuffer& operator=(const GLGeometryBuffer&) = delete;

    // Uploads the queue and leaves its vertex array bound.
    void Upload(const GeometryQueue& queue);

private:
    unsigned _vertexArray = 0, _vertices = 0, _indices = 0;
};

}  // namespace engine
