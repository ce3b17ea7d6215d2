#pragma once

#include "platform/render/GLFramebuffer.h"
#include "platform/render/GLGeometryBuffer.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/GLWindow.h"
#include "platform/render/RenderBackend.h"

#include <memory>
#include <string>

namespace engine {

// Draws frames with OpenGL into the window. The world goes into an offscreen picture,
// post-processing copies it into the frame picture, the screen layers go on top, and the
// frame picture is copied to the window (and kept for ReadFrame).
class GLRenderBackend final : public RenderBackend {
public:
    // Null, with `error` set, when no window with OpenGL 3.3 can be had.
    static std::unique_ptr<GLRenderBackend> Create(const std::string& title, int width, int height, std::string& error);
    ~GLRenderBackend() override;

    bool HasWindow() const override { return true; }
    void DrawFrame(const FrameDescription& frame) override;
    std::unique_ptr<Texture> ReadFrame() override;

private:
    explicit GLRenderBackend(std::unique_ptr<GLWindow> window);
    void DrawQueue(const GeometryQueue& queue);

    std::unique_ptr<GLWindow> _window;
    GLProgram _geometry;
    GLProgram _post;
    GLTextureCache _textures;
    GLGeometryBuffer _worldBuffer;
    GLGeometryBuffer _screenBuffer;
    GLFramebuffer _scene;
    GLFramebuffer _frame;
    unsigned _emptyVertexArray = 0;
    struct {
        int view, projection, texture, alphaCutoff, fogColor, fog;
    } _geometryUniforms{};
    struct {
        int scene, saturation, vignette;
    } _postUniforms{};
};

}  // namespace engine
