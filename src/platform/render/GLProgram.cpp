/*
 * Compiles two shader sources behind a shared preamble and links them into a program, turning a
 * failure at either stage into an exception that carries the driver's log.
 */
#include "platform/render/GLProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace engine {

namespace {
#ifdef __ANDROID__
// GLSL wants the version line ahead of everything else, so this goes in as the first of the two
// source strings.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";
#else
constexpr const char* Preamble = "#version 330 core\nprecision highp float;\n";
#endif

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[2] = {Preamble, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}
}  // namespace

GLProgram::GLProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was created so far is deleted
        // by hand.
        glDeleteShader(vs);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here and live on until the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        glDeleteProgram(_program);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

GLProgram::~GLProgram() { glDeleteProgram(_program); }

void GLProgram::Use() const { glUseProgram(_program); }

// Gives -1 for a name that is not an active uniform; the glUniform calls silently ignore that
// location.
int GLProgram::Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

}  // namespace engine
