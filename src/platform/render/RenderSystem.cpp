/*
 * Collects what the enabled components registered into one frame description and hands it to the
 * backend. Draw first moves the camera rigs, then, if there is a window, DrawFrame sorts copies of
 * the lists, lets renderers and screen layers fill two geometry queues, and passes the frame on.
 * The registered lists hold raw pointers in order of registration, and that order settles ties and
 * which volume wins. Components must therefore unregister before they go away.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/StableSort.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Fog.h"
#include "platform/render/Font.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/GeometryQueue.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Renderer.h"
#include "platform/render/RigCamera.h"
#include "platform/render/ScreenBatch.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
// Erasing keeps the order of the remaining items, which the drawing relies on; an item not in the
// list is ignored.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

// Reused from frame to frame, so drawing allocates nothing once warm.
struct RenderSystem::FrameBuffers {
    GeometryQueue world;
    GeometryQueue screen;
    std::vector<Renderer*> sorted;
    std::vector<Camera*> cameras;
    std::vector<ScreenLayer*> layers;
    StableSortScratch<Renderer*> sortedScratch;
    StableSortScratch<Camera*> camerasScratch;
    StableSortScratch<ScreenLayer*> layersScratch;
    FrameDescription frame;
};

RenderSystem::RenderSystem(Engine& engine) : _buffers(std::make_unique<FrameBuffers>()) {
    const EngineOptions& options = engine.Options();
    if (!options.headless) {
        _backend = GLRenderBackend::Create(options.title, options.width, options.height, options.keepFrames, _windowError);
    }
    // Covers both a headless run and a window that failed to open, so _backend is never null and
    // the other methods use it unchecked.
    if (!_backend) _backend = std::make_unique<NullRenderBackend>();
}

// Defined here because destroying the buffers needs the complete FrameBuffers type.
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Current() { return *Engine::Current().Get<RenderSystem>(); }

bool RenderSystem::HasWindow() const { return _backend->HasWindow(); }

std::unique_ptr<Texture> RenderSystem::ReadFrame() { return _backend->ReadFrame(); }

void RenderSystem::AddScreenLayer(ScreenLayer* layer) {
    // Adding a layer twice has no effect, so a single removal is enough.
    if (std::find(_screenLayers.begin(), _screenLayers.end(), layer) == _screenLayers.end()) _screenLayers.push_back(layer);
}
void RenderSystem::RemoveScreenLayer(ScreenLayer* layer) { Remove(_screenLayers, layer); }

// Each Register adds an entry and each Unregister drops one, so the calls have to come in pairs.
void RenderSystem::Register(Renderer* renderer) { _renderers.push_back(renderer); }
void RenderSystem::Unregister(Renderer* renderer) { Remove(_renderers, renderer); }
void RenderSystem::Register(Camera* camera) { _cameras.push_back(camera); }
void RenderSystem::Unregister(Camera* camera) { Remove(_cameras, camera); }
void RenderSystem::Register(RigCamera* camera) { _rigCameras.push_back(camera); }
void RenderSystem::Unregister(RigCamera* camera) { Remove(_rigCameras, camera); }
void RenderSystem::Register(CameraRig* rig) { _rigs.push_back(rig); }
void RenderSystem::Unregister(CameraRig* rig) { Remove(_rigs, rig); }
void RenderSystem::Register(PostProcessVolume* volume) { _volumes.push_back(volume); }
void RenderSystem::Unregister(PostProcessVolume* volume) { Remove(_volumes, volume); }

RigCamera* RenderSystem::ActiveRigCamera() const {
    RigCamera* active = nullptr;
    // The latest enabled stamp wins; on equal stamps the one earlier in the list stays. With no
    // rig camera the result is null.
    for (RigCamera* camera : _rigCameras)
        if (!active || camera->EnabledStamp() > active->EnabledStamp()) active = camera;
    return active;
}

void RenderSystem::Draw() {
    // Runs without a window as well. Indexing stays valid even if the list grows during a Follow
    // call.
    for (size_t i = 0; i < _rigs.size(); ++i) _rigs[i]->Follow(Time::UnscaledDeltaTime());
    if (!_backend->HasWindow()) return;
    DrawFrame();
}

void RenderSystem::DrawFrame() {
    FrameBuffers& b = *_buffers;
    b.world.Clear();
    b.screen.Clear();

    // The world, far to near, then by sorting order, then in the order enabled.
    b.sorted.assign(_renderers.begin(), _renderers.end());
    // Sorts a copy, so _renderers keeps its registration order for ties. A renderer at z 10 is
    // emitted before one at z 5, whatever their sorting orders.
    StableSort(b.sorted, b.sortedScratch, [](const Renderer* x, const Renderer* y) {
        const float zx = x->transform().Position().z, zy = y->transform().Position().z;
        if (zx != zy) return zx > zy;
        return x->SortingOrder() < y->SortingOrder();
    });
    for (const Renderer* renderer : b.sorted) renderer->Emit(b.world);

    b.cameras.assign(_cameras.begin(), _cameras.end());
    StableSort(b.cameras, b.camerasScratch, [](const Camera* x, const Camera* y) { return x->Depth() < y->Depth(); });
    FrameDescription& frame = b.frame;
    frame.cameras.clear();
    // The geometry is in world space and emitted once; all passes share that queue and differ in
    // matrices and background.
    for (const Camera* camera : b.cameras)
        frame.cameras.push_back({camera->ViewMatrix(), camera->ProjectionMatrix(), camera->BackgroundColor(), &b.world});

    frame.fog = Fog::Enabled();
    frame.fogColor = Fog::Color();
    frame.fogStart = Fog::StartDistance();
    frame.fogEnd = Fog::EndDistance();
    // The frame object is reused, so without this reset the effects of a volume since disabled
    // would linger.
    frame.saturation = 0;
    frame.vignette = 0;
    // Later volumes overwrite earlier ones setting by setting: if the first has saturation -100
    // and the second only a vignette, both apply. A saturation of 150 is cut to 100.
    for (PostProcessVolume* volume : _volumes) {
        if (const ColorAdjustments* c = volume->GetColorAdjustments()) frame.saturation = Mathf::Clamp(c->Saturation, -100.0f, 100.0f);
        if (const Vignette* v = volume->GetVignette()) frame.vignette = Mathf::Clamp01(v->Intensity);
    }

    b.layers.assign(_screenLayers.begin(), _screenLayers.end());
    StableSort(b.layers, b.layersScratch, [](const ScreenLayer* x, const ScreenLayer* y) { return x->ScreenOrder() < y->ScreenOrder(); });
    // The default font is fetched only when some layer will draw.
    ScreenBatch batch(b.screen, b.layers.empty() ? nullptr : Font::Default());
    for (ScreenLayer* layer : b.layers) layer->DrawScreen(batch);
    // The frame points into the reused buffers, so its contents hold only until the next DrawFrame
    // clears them.
    frame.screen = &b.screen;

    _backend->DrawFrame(frame);
}

void RenderSystem::SceneLoading(const nlohmann::json& settings) {
    const nlohmann::json render = settings.value("render", nlohmann::json::object());
    if (!render.is_object()) throw SceneError("/settings/render: expected an object");
    // Unknown keys are rejected before Fog::Load runs, so a misspelt setting leaves the fog
    // untouched.
    for (auto it = render.begin(); it != render.end(); ++it)
        if (it.key() != "fog") throw SceneError("/settings/render/" + it.key() + ": unknown render setting '" + it.key() + "'");
    // Called even when the scene has no fog entry, then with a null value.
    Fog::Load(render.value("fog", nlohmann::json()));
}

ENGINE_REGISTER_SUBSYSTEM(RenderSystem, 90);

}  // namespace engine
