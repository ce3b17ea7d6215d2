#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The game's window with an OpenGL 3.3 core context. It keeps Screen's size (in drawable
// pixels) and density up to date as the window is resized.
class GLWindow {
public:
    // Null, with `error` set, when no window or context can be had.
    static std::unique_ptr<GLWindow> Open(const std::string& title, int width, int height, std::string& error);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Makes the window's own framebuffer the one drawn into, with the viewport over all of it.
    void BindFramebuffer();
    void Present();

private:
    GLWindow(SDL_Window* window, void* context);
    void UpdateSize();

    SDL_Window* _window;
    void* _context;
    int _width = 0, _height = 0;
    int _listener = 0;
};

}  // namespace engine
