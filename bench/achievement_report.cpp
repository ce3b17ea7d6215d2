// Main-thread cost of reporting achievement progress to the local games service while signed
// in, with the eight achievements stored: each report raises the progress, so each changes
// the records file.
#include "platform/core/Log.h"
#include "platform/games/GamesService.h"
#include "platform/games/LocalGamesClient.h"
#include "support/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ReportRaisedProgress(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::test::World world;
    auto& client = engine::GamesService::Install(std::make_unique<engine::LocalGamesClient>());
    client.Authenticate({});
    world.Step();
    for (int i = 1; i <= 8; ++i) client.ReportProgress("achievement_" + std::to_string(i), 100.0, {});
    double progress = 0;
    for (auto _ : state) client.ReportProgress("achievement_progress", progress += 1e-4, {});
}
BENCHMARK(ReportRaisedProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
