// Input routing: one device event through three live instances of the game's action map
// (every action enabled, a handler on each callback), as a level scene with a controller
// and two sliders would have them. Time per iteration = one event and its input update.
#include "services/InputActions.h"
#include "support/VirtualInput.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using engine::test::VirtualInput;

struct ThreeInstances {
    engine::test::World world;
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    engine::Mouse& mouse = VirtualInput::AddMouse();
    engine::Gamepad& pad = VirtualInput::AddGamepad();
    std::array<game::InputActions, 3> instances;
    long calls = 0;

    ThreeInstances() {
        for (game::InputActions& actions : instances) {
            for (engine::InputAction* a : actions)
                for (auto* e : {&a->Started, &a->Performed, &a->Canceled})
                    e->AddListener([this](const engine::InputAction::CallbackContext&) { ++calls; });
            actions.Enable();
        }
        VirtualInput::System().Update();
    }
};

// W drives "Player" MoveKeyboard (a composite) and "UI" Navigate (another) in each instance.
void RouteKey(benchmark::State& state) {
    ThreeInstances input;
    engine::InputControl& w = input.keyboard.KeyControl(engine::Key::W);
    bool down = false;
    for (auto _ : state) {
        down = !down;
        VirtualInput::System().QueueValue(w, down ? 1.0f : 0.0f);
        VirtualInput::System().Update();
    }
    benchmark::DoNotOptimize(input.calls);
}
BENCHMARK(RouteKey)->Unit(benchmark::kMicrosecond);

// The left stick drives Move (Value), the Navigate composite's stick parts, in each instance.
void RouteStick(benchmark::State& state) {
    ThreeInstances input;
    const engine::Vector2 values[] = {{0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.7f}, {0, 0}};
    size_t i = 0;
    for (auto _ : state) {
        VirtualInput::System().QueueValue(input.pad.LeftStick(), values[i++ % std::size(values)]);
        VirtualInput::System().Update();
    }
    benchmark::DoNotOptimize(input.calls);
}
BENCHMARK(RouteStick)->Unit(benchmark::kMicrosecond);

// A mouse move drives UI Point (PassThrough) in each instance.
void RoutePointer(benchmark::State& state) {
    ThreeInstances input;
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 1;
        VirtualInput::System().QueueValue(input.mouse.Position(), engine::Vector2{x, 200});
        VirtualInput::System().Update();
    }
    benchmark::DoNotOptimize(input.calls);
}
BENCHMARK(RoutePointer)->Unit(benchmark::kMicrosecond);

}  // namespace
