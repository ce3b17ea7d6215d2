// A menu-sized canvas: 10 panels, each a canvas group holding 3 nested groups of 9 elements
// (images, every third a button), 310 elements in all. Measures one layout with a hit test (what
// every pointer event costs), a whole click (press and release, two of them), and a layout alone.
// A layout finds nothing changed between iterations and would be skipped: each iteration counts a
// change first, so that the whole layout runs.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/GuiSystem.h"
#include "support/UiKit.h"
#include "support/World.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Vector2;

struct Menu {
    engine::test::World world;
    engine::test::UiKit ui{1920, 1080};
    int clicks = 0;

    Menu() {
        for (int p = 0; p < 10; ++p) {
            engine::GameObject& panel = ui.Element("Panel" + std::to_string(p), nullptr, {(p % 5) * 380.0f - 760, (p / 5) * 500.0f - 250},
                                                   {360, 480});
            panel.AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
            for (int g = 0; g < 3; ++g) {
                engine::GameObject& group = ui.Element("Group" + std::to_string(g), &panel, {0, 150.0f - g * 150}, {340, 140});
                group.AddComponent<engine::CanvasGroup>();
                for (int e = 0; e < 9; ++e) {
                    engine::GameObject& element =
                        ui.Element("Element" + std::to_string(e), &group, {(e % 3) * 110.0f - 110, (e / 3) * 45.0f - 45}, {100, 40});
                    if (e % 3 == 0) element.AddComponent<engine::Button>()->OnClick().AddListener([this] { ++clicks; });
                }
            }
        }
        world.Step();
    }
};

// The first button of the last panel: near the end of the drawing order.
constexpr Vector2 OnAButton{1920 / 2.0f + 760 - 110, 1080 / 2.0f + 250 + 150 - 45};

void LayOutAndHitTest(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Menu menu;
    auto* gui = engine::Engine::Current().Get<engine::GuiSystem>();
    if (!gui->Raycast(OnAButton)) state.SkipWithError("the point hits nothing");
    for (auto _ : state) {
        engine::SceneChanges::Changed();
        benchmark::DoNotOptimize(gui->Raycast(OnAButton));
    }
}
BENCHMARK(LayOutAndHitTest)->Unit(benchmark::kMicrosecond);

void ClickAButton(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Menu menu;
    for (auto _ : state) menu.ui.Click(OnAButton);
    if (menu.clicks == 0) state.SkipWithError("the button was not clicked");
}
BENCHMARK(ClickAButton)->Unit(benchmark::kMicrosecond);

void LayOutOnly(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Menu menu;
    auto* gui = engine::Engine::Current().Get<engine::GuiSystem>();
    for (auto _ : state) {
        engine::SceneChanges::Changed();
        gui->LayOut();
    }
}
BENCHMARK(LayOutOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
