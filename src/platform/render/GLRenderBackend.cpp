/*
 * Turns a frame description into OpenGL calls: each camera's world triangles first, then an
 * optional colour pass, then the screen layers, and finally the present. World and screen share
 * one shader program and differ in matrices, fog and buffer. Depth testing is off, so whatever is
 * drawn later covers what came before, and the order of commands and passes decides what is seen.
 * Blending and texture unit 0 are set up once in the constructor and relied on by every draw.
 */
#include "platform/render/GLRenderBackend.h"

#include "platform/core/ForeignAllocations.h"
#include "platform/render/GeometryQueue.h"
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace engine {

namespace {
// The view space looks down negative z, so negating z gives a positive distance for the fog.
const char* GeometryVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 view = uView * vec4(aPosition, 1.0);
    vDistance = -view.z;
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * view;
}
)";

// The step yields 1 when u is at most -1, which swaps the texel for white and leaves the vertex
// colour alone. With a cutoff above 0, pixels are either dropped or made fully opaque. Fog fades
// linearly: with start 10 and end 30, a distance of 15 keeps (30 - 15) / 20 = 0.75 of the colour.
// When the end is not beyond the start, the division is avoided and fog sets in sharply past the
// start.
const char* GeometryFragment = R"(
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
uniform vec4 uFogColor;
uniform vec3 uFog;  // on (1) or off (0), start, end
in vec2 vUV;
in vec4 vColor;
in float vDistance;
out vec4 oColor;
void main() {
    vec4 c = mix(texture(uTexture, vUV), vec4(1.0), step(vUV.x, -1.0)) * vColor;  // u -2: plain colour
    if (uAlphaCutoff > 0.0) {
        if (c.a < uAlphaCutoff) discard;
        c.a = 1.0;
    }
    if (uFog.x > 0.0) {
        float visible = uFog.z > uFog.y ? clamp((uFog.z - vDistance) / (uFog.z - uFog.y), 0.0, 1.0) : step(vDistance, uFog.y);
        c.rgb = mix(uFogColor.rgb, c.rgb, visible);
    }
    oColor = c;
}
)";

// One triangle that covers the screen.
const char* PostVertex = R"(
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Saturation scales the distance from grey: -100 gives factor 0 and pure grey, 0 changes nothing,
// 100 doubles it. The vignette grows with the squared distance from the centre: at strength 1 the
// middle of an edge keeps 0.5 and a corner, where the dot product is 2, goes to black.
const char* PostFragment = R"(
uniform sampler2D uScene;
uniform float uSaturation;  // -100..100
uniform float uVignette;    // 0..1
in vec2 vUV;
out vec4 oColor;
void main() {
    vec3 c = texture(uScene, vUV).rgb;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = max(vec3(luma) + (c - vec3(luma)) * (1.0 + uSaturation / 100.0), 0.0);
    vec2 d = (vUV - 0.5) * 2.0;
    c *= clamp(1.0 - uVignette * 0.5 * dot(d, d), 0.0, 1.0);
    oColor = vec4(c, 1.0);
}
)";
}  // namespace

std::unique_ptr<GLRenderBackend> GLRenderBackend::Create(const std::string& title, int width, int height, bool keepFrames, std::string& error) {
    auto window = GLWindow::Open(title, width, height, error);
    if (!window) return nullptr;
    try {
        ForeignAllocations driver;  // shader compiles and the driver's state
        return std::unique_ptr<GLRenderBackend>(new GLRenderBackend(std::move(window), keepFrames));
    } catch (const std::runtime_error& e) {
        error = e.what();
        return nullptr;
    }
}

// The window is declared ahead of the other members, so it is there before the programs, textures
// and buffers make their GL calls, and it is destroyed after them.
GLRenderBackend::GLRenderBackend(std::unique_ptr<GLWindow> window, bool keepFrames)
    : _window(std::move(window)), _keepFrames(keepFrames), _geometry(GeometryVertex, GeometryFragment), _post(PostVertex, PostFragment) {
    _geometryUniforms = {_geometry.Uniform("uView"),        _geometry.Uniform("uProjection"), _geometry.Uniform("uTexture"),
                         _geometry.Uniform("uAlphaCutoff"), _geometry.Uniform("uFogColor"),   _geometry.Uniform("uFog")};
    _postUniforms = {_post.Uniform("uScene"), _post.Uniform("uSaturation"), _post.Uniform("uVignette")};
    glGenVertexArrays(1, &_emptyVertexArray);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target keeps it opaque: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

GLRenderBackend::~GLRenderBackend() {
    ForeignAllocations driver;
    glDeleteVertexArrays(1, &_emptyVertexArray);
}

// Expects the geometry program in use and the queue's own buffer just uploaded, since the indices
// are read from the bound vertex array.
void GLRenderBackend::DrawQueue(const GeometryQueue& queue) {
    for (const DrawCommand& command : queue.Commands()) {
        _textures.Bind(command.texture);
        glUniform1f(_geometryUniforms.alphaCutoff, command.alphaCutoff);
        // The last argument is a byte offset into the index buffer, so a first index of 6 becomes
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(std::uint32_t)));
    }
}

void GLRenderBackend::BindFrameTarget(int width, int height) {
    if (_keepFrames) _frame.Bind(width, height);
    else _window->BindFramebuffer();
}

void GLRenderBackend::DrawFrame(const FrameDescription& frame) {
    ForeignAllocations driver;  // only GL calls here: the frame was prepared before
    // A window can report a size of 0, and a framebuffer with an empty attachment would be
    // incomplete.
    const int width = std::max(_window->Width(), 1), height = std::max(_window->Height(), 1);
    const bool post = frame.saturation != 0 || frame.vignette != 0;
    if (post) _scene.Bind(width, height);
    else BindFrameTarget(width, height);
    const Color background = frame.cameras.empty() ? Color::Black() : frame.cameras.front().background;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    _geometry.Use();
    glUniform1i(_geometryUniforms.texture, 0);
    glUniform4f(_geometryUniforms.fogColor, frame.fogColor.r, frame.fogColor.g, frame.fogColor.b, 1);
    glUniform3f(_geometryUniforms.fog, frame.fog ? 1.0f : 0.0f, frame.fogStart, frame.fogEnd);
    bool uploaded = false;
    for (const CameraPass& pass : frame.cameras) {
        if (!pass.world || pass.world->Empty()) continue;
        // One upload serves all passes, which relies on the cameras sharing the same world queue;
        // they differ in their matrices.
        if (!uploaded) _worldBuffer.Upload(*pass.world);
        uploaded = true;
        glUniformMatrix4fv(_geometryUniforms.view, 1, GL_FALSE, pass.view.m);
        glUniformMatrix4fv(_geometryUniforms.projection, 1, GL_FALSE, pass.projection.m);
        DrawQueue(*pass.world);
    }

    if (post) {
        BindFrameTarget(width, height);
        _post.Use();
        glBindTexture(GL_TEXTURE_2D, _scene.ColorTexture());
        glUniform1i(_postUniforms.scene, 0);
        glUniform1f(_postUniforms.saturation, frame.saturation);
        glUniform1f(_postUniforms.vignette, frame.vignette);
        // The vertex shader builds its corners from gl_VertexID, yet the core profile still
        // demands a bound vertex array.
        glBindVertexArray(_emptyVertexArray);
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_BLEND);
    }

    // Drawn after the post pass, so saturation and vignette do not touch the screen layers.
    if (frame.screen && !frame.screen->Empty()) {
        _geometry.Use();
        glUniform3f(_geometryUniforms.fog, 0, 0, 0);
        const Matrix4x4 identity;
        const Matrix4x4 ortho = Matrix4x4::Ortho(static_cast<float>(width), static_cast<float>(height));
        glUniformMatrix4fv(_geometryUniforms.view, 1, GL_FALSE, identity.m);
        glUniformMatrix4fv(_geometryUniforms.projection, 1, GL_FALSE, ortho.m);
        _screenBuffer.Upload(*frame.screen);
        DrawQueue(*frame.screen);
    }

    // The copy must come before Present. It splits the read and draw bindings, which the next bind
    // to GL_FRAMEBUFFER joins again.
    if (_keepFrames) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    _window->Present();
}

std::unique_ptr<Texture> GLRenderBackend::ReadFrame() {
    if (!_frame.Name()) return nullptr;
    auto texture = std::make_unique<Texture>(_frame.Width(), _frame.Height());
    {
        ForeignAllocations driver;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.Name());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // OpenGL delivers the bottom row first.
        glReadPixels(0, 0, _frame.Width(), _frame.Height(), GL_RGBA, GL_UNSIGNED_BYTE, texture->RawPixels().data());
    }
    auto pixels = texture->RawPixels();
    // Alpha sits at bytes 3, 7, 11 and so on; the picture comes out opaque whatever the blending
    // left there.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return texture;
}

}  // namespace engine
