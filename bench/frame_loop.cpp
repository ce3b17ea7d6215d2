// Frame-loop overhead: Update dispatch over many live components, and scene loading.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <benchmark/benchmark.h>

#include <string>

// items_per_second is components updated per second: its inverse is the cost per component
// of a whole frame (Start checks, one fixed step, Update, LateUpdate).

namespace {
class Ticker : public engine::Component {
public:
    int ticks = 0;
    float speed = 1;
    void Describe(engine::Fields& f) override { f("speed", speed); }
    void Update() override { ++ticks; }
};
ENGINE_REGISTER_COMPONENT(Ticker);

void UpdateDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::test::World world;
    for (int i = 0; i < count; ++i) engine::GameObject::Create("T")->AddComponent<Ticker>();
    world.Step();
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::string SceneOf(int objects) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < objects; ++i) {
        if (i) text += ",";
        text += R"({"name": "Object)" + std::to_string(i) + R"(", "position": [1, 2, 0], "rotation": 15, "components": [{"type": "Ticker", "speed": 2}])";
        text += R"(, "children": [{"name": "Child", "position": [0.5, 0]}]})";
    }
    return text + "]}";
}

void LoadScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::test::TempAssets assets;
    assets.Write("scenes/big.json", SceneOf(count / 2));  // half roots, half children
    engine::test::World world;
    for (auto _ : state) engine::SceneManager::LoadScene("big");
}
BENCHMARK(LoadScene)->Arg(2000)->Unit(benchmark::kMillisecond);
}  // namespace
