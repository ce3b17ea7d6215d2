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

// Draws frames with OpenGL into the window: the world, then the screen layers on top. While
// post-processing is on, the world goes into an offscreen picture that the post-processing
// pass copies out. Frames that are kept for ReadFrame are drawn into the frame picture, which
// is then copied to the window; the others go straight into the window, which saves a copy
// of every pixel each frame.
class GLRenderBackend final : public RenderBackend {
public:
    // Null, with `error` set, when no window with OpenGL 3.3 can be had.
    static std::unique_ptr<GLRenderBackend> Create(const std::string& title, int width, int height, bool keepFrames, std::string& error);
    ~GLRenderBackend() override;

    bool HasWindow() const override { return true; }
    void DrawFrame(const FrameDescription& frame) override;
    // The last kept frame; null when none was.
    std::unique_ptr<Texture> ReadFrame() override;

private:
    GLRenderBackend(std::unique_ptr<GLWindow> window, bool keepFrames);
    void DrawQueue(const GeometryQueue& queue);
    // Where the finished frame goes: the frame picture or the window.
    void BindFrameTarget(int width, int height);

    std::unique_ptr<GLWindow> _window;
    bool _keepFrames;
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
