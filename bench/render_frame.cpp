// CPU cost of drawing one 1280 x 720 frame of 400 textured sprites, 2,000 mesh triangles
// and 40 text labels: sorting, building the triangles, the GL calls and the swap. Goal:
// under 2 ms. With no display server it draws through SDL's offscreen driver.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenBatch.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

namespace {

class Labels final : public engine::ScreenLayer {
public:
    void DrawScreen(engine::ScreenBatch& batch) override {
        engine::TextStyle style;
        style.FontSize = 22;
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>(20 + (i % 4) * 310), y = static_cast<float>(20 + (i / 4) * 68);
            batch.DrawQuad(engine::Rect(x, y, 300, 60), engine::Color(0, 0, 0, 0.4f));
            batch.DrawText("Score 12345 x" + std::to_string(i), engine::Rect(x + 8, y, 284, 60), style);
        }
    }
};

void BuildScene() {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -20});
    camera->AddComponent<engine::Camera>();
    engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>("Textures/Player/Shoes/2Tolo1");
    for (int i = 0; i < 400; ++i) {
        auto* object = engine::GameObject::Create("Sprite");
        object->transform().SetPosition({static_cast<float>(i % 20) * 1.6f - 16, static_cast<float>(i / 20) * 0.6f - 6, static_cast<float>(i % 7)});
        object->transform().SetRotation(static_cast<float>(i * 7 % 360));
        object->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    }
    // Ten meshes of 200 triangles each: a strip of 100 quads.
    for (int m = 0; m < 10; ++m) {
        auto* mesh = engine::GameObject::Create("Ground")->AddComponent<engine::MeshRenderer>();
        mesh->transform().SetPosition({-16, static_cast<float>(m) - 8, 1});
        for (int q = 0; q < 100; ++q)
            mesh->mesh().AddQuad(engine::Rect(q * 0.32f, 0, 0.3f, 0.8f), engine::Rect(0, 0, 1, 1));
        mesh->material().SetColor(engine::Color(0.4f, 0.6f, 0.3f, 1));
    }
}

void DrawFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetQuiet(true);
    engine::Engine engine(engine::EngineOptions{false, 1280, 720, "bench"});
    engine::RenderSystem& render = engine::RenderSystem::Current();
    if (!render.HasWindow()) {
        state.SkipWithError(("no window: " + render.WindowError()).c_str());
        return;
    }
    BuildScene();
    Labels labels;
    render.AddScreenLayer(&labels);
    for (int i = 0; i < 3; ++i) render.Draw();  // uploads textures and glyphs
    glFinish();
    for (auto _ : state) {
        render.Draw();
        state.PauseTiming();
        glFinish();  // the rasteriser's own work is GPU time, not measured here
        state.ResumeTiming();
    }
    render.RemoveScreenLayer(&labels);
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
