// A look change in the home scene's character panel: the athlete's texture repainted from its
// layers, uploaded and drawn on the athlete model, alternating between two faces so every
// iteration repaints. Goal: under 5 ms. With no display server it draws through SDL's
// offscreen driver.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSystem.h"
#include "services/PlayerTexture.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>

namespace {

void ChangeLook(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetQuiet(true);
    // Each change is stored, as in the game: into a scratch preferences file.
    const auto dataDir = std::filesystem::temp_directory_path() / "athlete-bench-look";
    std::filesystem::create_directories(dataDir);
    engine::Paths::SetDataDir(dataDir);
    engine::PlayerPrefs::Reload();
    engine::Engine engine(engine::EngineOptions{false, 1280, 720, "bench"});
    engine::RenderSystem& render = engine::RenderSystem::Current();
    if (!render.HasWindow()) {
        state.SkipWithError(("no window: " + render.WindowError()).c_str());
        return;
    }
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 1, -4});
    camera->AddComponent<engine::Camera>();
    game::PlayerTexture& look = *game::PlayerTexture::Instance();
    auto* model = engine::GameObject::Create("PlayerModel")->AddComponent<engine::MeshRenderer>();
    model->mesh().AddQuad(engine::Rect(-1, 0, 2, 2), engine::Rect(0, 0, 1, 1));
    model->material().SetMainTexture(look.Texture());
    render.Draw();
    glFinish();
    int face = 0;
    for (auto _ : state) {
        face = face == 0 ? 6 : 0;
        look.SetFaceIndex(face);
        render.Draw();
        glFinish();  // the upload is done once the GL has it
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(ChangeLook)->Unit(benchmark::kMillisecond);

}  // namespace
