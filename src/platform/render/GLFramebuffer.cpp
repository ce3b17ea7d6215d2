/*
 * Keeps one colour texture attached to one framebuffer object and rebuilds the pair when a
 * different size is asked for. Release zeroes the names and the size, so it can run repeatedly,
 * and on a fresh object it deletes nothing.
 */
#include "platform/render/GLFramebuffer.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace engine {

GLFramebuffer::~GLFramebuffer() { Release(); }

void GLFramebuffer::Release() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteTextures(1, &_color);
    _framebuffer = _color = 0;
    _width = _height = 0;
}

void GLFramebuffer::Bind(int width, int height) {
    if (width != _width || height != _height || !_framebuffer) {
        Release();
        _width = width;
        _height = height;
        glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        // The null pointer reserves storage without filling it, so the contents are undefined
        // until the caller clears or covers the picture.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // No mip levels exist here, and OpenGL's default minifying filter would need them for the
        // texture to be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("the frame buffer is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, width, height);
}

}  // namespace engine
