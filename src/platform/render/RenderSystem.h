#pragma once

#include "platform/core/Subsystem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class CameraRig;
class Engine;
class PostProcessVolume;
class RenderBackend;
class Renderer;
class RigCamera;
class ScreenLayer;
class Texture;

// The drawing service. Every frame, after LateUpdate, it moves the rig cameras' cameras,
// then (with a window) draws: the world for each enabled camera, far to near; then the
// post-processing of the active volumes; then the screen layers. Headless engines open no
// window and draw nothing, but cameras, rigs and visibility work the same.
class RenderSystem final : public Subsystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    static RenderSystem& Current();

    // Whether frames reach a window (false headless, or when no window could be opened).
    bool HasWindow() const;
    // Why the window could not be opened; empty when it was, or headless.
    const std::string& WindowError() const { return _windowError; }
    // The last drawn frame, screen-space layers included; null without a window, and unless
    // the engine keeps frames (EngineOptions::keepFrames).
    std::unique_ptr<Texture> ReadFrame();

    void AddScreenLayer(ScreenLayer* layer);
    void RemoveScreenLayer(ScreenLayer* layer);

    // Components register while enabled; lists in the order they were enabled.
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(RigCamera* camera);
    void Unregister(RigCamera* camera);
    void Register(CameraRig* rig);
    void Unregister(CameraRig* rig);
    void Register(PostProcessVolume* volume);
    void Unregister(PostProcessVolume* volume);

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // The rig camera switched on last; null when none is on.
    RigCamera* ActiveRigCamera() const;
    unsigned long long NextStamp() { return ++_stamp; }

    void Draw() override;
    void SceneLoading(const nlohmann::json& settings) override;

private:
    struct FrameBuffers;
    void DrawFrame();

    std::unique_ptr<RenderBackend> _backend;
    std::unique_ptr<FrameBuffers> _buffers;
    std::string _windowError;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<RigCamera*> _rigCameras;
    std::vector<CameraRig*> _rigs;
    std::vector<PostProcessVolume*> _volumes;
    std::vector<ScreenLayer*> _screenLayers;
    unsigned long long _stamp = 0;
};

}  // namespace engine
