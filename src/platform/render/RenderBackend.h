#pragma once

#include "platform/core/Math.h"
#include "platform/render/Matrix4x4.h"

#include <memory>
#include <vector>

namespace engine {

class GeometryQueue;
class ScreenLayer;
class Texture;

// One camera's view of the world, with its triangles far to near.
struct CameraPass {
    Matrix4x4 view;
    Matrix4x4 projection;
    Color background;  // the first camera's clears the frame
    const GeometryQueue* world = nullptr;
};

// What one frame draws.
struct FrameDescription {
    std::vector<CameraPass> cameras;
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 0;
    float saturation = 0;         // -100..100
    float vignette = 0;           // 0..1
    const GeometryQueue* screen = nullptr;  // screen-space layers, pixels
};

// Where frames go: an OpenGL window, or nowhere.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool HasWindow() const = 0;
    virtual void DrawFrame(const FrameDescription& frame) = 0;
    virtual std::unique_ptr<Texture> ReadFrame() = 0;
};

}  // namespace engine
