#pragma once

#include <string>

namespace engine {

// A linked vertex and fragment shader pair. Sources are written in the subset that
// OpenGL ES 3.0 shares with OpenGL 3.3 and get the version line of the platform.
class GLProgram {
public:
    // Throws std::runtime_error with the compiler's log when it does not build.
    GLProgram(const char* vertexSource, const char* fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned _program = 0;
};

}  // namespace engine
