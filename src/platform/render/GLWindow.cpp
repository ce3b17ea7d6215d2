/*
 * Opens an SDL window with an OpenGL 3.3 core context, undoing the steps already taken when a
 * later one fails. After that a listener on SDL's window events re-reads the drawable size, which
 * feeds both Screen and the viewport that BindFramebuffer sets. The destructor releases things in
 * the reverse order of opening.
 */
#include "platform/render/GLWindow.h"

#include "platform/app/Screen.h"
#include "platform/core/ForeignAllocations.h"
#include "platform/core/PlatformEvents.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<GLWindow> GLWindow::Open(const std::string& title, int width, int height, std::string& error) {
    ForeignAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The attributes count only for windows and contexts created after them, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The message is read before the clean-up, whose own SDL calls could replace it.
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // epoxy gives the version as major times 10 plus minor, so 3.3 reads as 33.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available (the context offers " + std::to_string(epoxy_gl_version()) + ")";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);  // where the platform offers it
    return std::unique_ptr<GLWindow>(new GLWindow(window, context));
}

GLWindow::GLWindow(SDL_Window* window, void* context) : _window(window), _context(context) {
    UpdateSize();
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    const Uint32 id = SDL_GetWindowID(_window);
    // The callback holds `this`, so the destructor has to remove it before the window goes. The id
    // check skips events of other windows.
    _listener = PlatformEvents::Listeners().AddListener([this, id](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT && e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
    });
}

GLWindow::~GLWindow() {
    ForeignAllocations driver;
    PlatformEvents::Listeners().RemoveListener(_listener);
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GLWindow::UpdateSize() {
    // On a high-density display this exceeds the window's nominal size: 1280 x 720 at scale 2
    // gives 2560 x 1440.
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    Screen::SetSize(_width, _height);
}

void GLWindow::BindFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _width, _height);
}

void GLWindow::Present() {
    glFlush();  // a swap of an offscreen surface does nothing, and the driver would keep the frame's work queued
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine
