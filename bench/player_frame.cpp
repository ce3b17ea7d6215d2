// One frame of the athlete at 60 Hz: its frame loop and its fixed step with the physics
// world (16 ragdoll bodies and 15 motorised hinges, or the animated body), on flat ground.
// The athletes repeat a standing backflip and stand a while between flips, so the frames
// mix animated standing, the crouch, the flight and the landing. Besides the mean per
// frame, the counters give the median and the 99th percentile of single frames and the
// share of frames in which the ragdoll was simulated.
#include "player/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "support/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int CycleFrames = 260;  // 60 standing, then presses at 0, 30, 50 and 67 and 130 frames to settle
constexpr int FlipPresses[] = {60, 90, 110, 127};

game::Player* MakeAthlete(const char* prefab, float x) {
    auto* object = engine::Instantiate(engine::Resources::Load<engine::Prefab>(prefab));
    auto* player = object->GetComponent<game::Player>();
    player->SetFreestyle(true);
    player->SetAdvanced(true);
    player->SetSpawnPointAt(x, 0);
    player->ResetPlayer();
    return player;
}

void AthleteFrame(benchmark::State& state) {
    engine::test::World world;
    engine::Time::SetFixedDeltaTime(1.0f / 60);
    const int player = engine::Layers::NameToLayer("Player"), player2 = engine::Layers::NameToLayer("Player2");
    engine::Physics2D::IgnoreLayerCollision(player, player);
    engine::Physics2D::IgnoreLayerCollision(player2, player2);
    auto* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(engine::Layers::NameToLayer("Ground"));
    auto* box = ground->AddComponent<engine::BoxCollider2D>();
    box->SetSize({200, 2});
    box->SetOffset({0, -1});

    std::vector<game::Player*> athletes{MakeAthlete("Models/Player", 0)};
    if (state.range(0) > 1) athletes.push_back(MakeAthlete("Models/Player2", 6));
    world.Step(30);

    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    int frame = 0, ragdollFrames = 0;
    for (auto _ : state) {
        const int inCycle = frame % CycleFrames;
        if (inCycle == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < athletes.size(); ++i) athletes[i]->ResetAtPosition(6.0f * static_cast<float>(i), 0);
            state.ResumeTiming();
        }
        for (int press : FlipPresses)
            if (inCycle == press)
                for (auto* a : athletes) a->Action();
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ragdollFrames += athletes[0]->Animating() ? 0 : 1;
        ++frame;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["ragdoll_share"] = static_cast<double>(ragdollFrames) / frame;
}
BENCHMARK(AthleteFrame)->Arg(1)->Arg(2)->Iterations(CycleFrames * 20)->Unit(benchmark::kMicrosecond);

}  // namespace
