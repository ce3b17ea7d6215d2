#pragma once

namespace engine {

// An offscreen colour target (8-bit RGBA) that can be drawn into and sampled.
class GLFramebuffer {
public:
    GLFramebuffer() = default;
    ~GLFramebuffer();
    GLFramebuffer(const GLFramebuffer&) = delete;
    GLFramebuffer& operator=(const GLFramebuffer&) = delete;

    // Makes it this size (keeps it when it already is), binds it and sets the viewport.
    void Bind(int width, int height);
    unsigned ColorTexture() const { return _color; }
    unsigned Name() const { return _framebuffer; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    void Release();

    unsigned _framebuffer = 0;
    unsigned _color = 0;
    int _width = 0, _height = 0;
};

}  // namespace engine
