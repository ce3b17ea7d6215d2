/*
 * Describes the vertex layout once in a vertex array object, then refills the two buffers behind
 * it on each Upload. Draw calls that follow an Upload read from that vertex array, so they need no
 * attribute setup of their own.
 */
#include "platform/render/GLGeometryBuffer.h"

#include "platform/render/GeometryQueue.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

GLGeometryBuffer::GLGeometryBuffer() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glEnableVertexAttribArray(0);
    // Each attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the
    // vertex buffer must be bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes reach the shader as 0 to 1, so 255 becomes 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glBindVertexArray(0);
}

GLGeometryBuffer::~GLGeometryBuffer() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GLGeometryBuffer::Upload(const GeometryQueue& queue) {
    glBindVertexArray(_vertexArray);
    const auto& vertices = queue.Vertices();
    const auto& indices = queue.Indices();
    // Fresh storage each frame, so the driver need not wait for last frame's draws.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    // The index buffer needs no bind, because its binding is part of the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STREAM_DRAW);
}

}  // namespace engine
