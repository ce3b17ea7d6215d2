// Painting the athlete's 512 x 512 texture from the shipped layers (done at start-up, on
// each look change and for the second athlete; never per frame). Goal: under 5 ms.
#include "platform/core/Log.h"
#include "services/PlayerTexture.h"
#include "support/World.h"

#include <benchmark/benchmark.h>

namespace {

void Paint(benchmark::State& state, int face, int arms, int torso, int shoes) {
    engine::Log::SetQuiet(true);
    engine::test::World world;
    game::PlayerTexture& look = *game::PlayerTexture::Instance();
    look.SetFaceIndex(face);
    look.SetArmsIndex(arms);
    look.SetTorsoIndex(torso);
    look.SetShoesIndex(shoes);
    for (auto _ : state) {
        auto texture = look.Texture2();  // paints a fresh texture with the look
        benchmark::DoNotOptimize(texture.get());
    }
}

void PaintDefaultLook(benchmark::State& state) { Paint(state, 0, 0, 0, 2); }
void PaintFullLook(benchmark::State& state) { Paint(state, 6, 5, 2, 3); }  // every layer kind
BENCHMARK(PaintDefaultLook)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintFullLook)->Unit(benchmark::kMillisecond);

}  // namespace
