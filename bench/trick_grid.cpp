// How often the tricks land over a grid of press timings on the test course's flat ground:
// the standing backflip (jump, flip and landing presses) and the running front flip (flip and
// landing presses). Not a timing: the counters are what a change to the engine's or the
// physics' numbers must keep, since the ragdoll is tuned to them. on_feet is the share of
// timings that end in a perfect or good landing, perfect the share that end perfect.
#include "player/Player.h"
#include "player/TestCourse.h"

#include <benchmark/benchmark.h>

namespace {

using game::PlayerResults;
using game::test::TestCourse;

struct Tally {
    int tries = 0, onFeet = 0, perfect = 0;

    void Count(TestCourse& course) {
        ++tries;
        const auto& landings = course.reports().landings;
        if (landings.empty()) return;
        const PlayerResults r = landings.front();
        if (r == PlayerResults::LandingPerfect || r == PlayerResults::LandingGood) ++onFeet;
        if (r == PlayerResults::LandingPerfect) ++perfect;
    }
    void Report(benchmark::State& state) const {
        state.counters["tries"] = tries;
        state.counters["on_feet"] = static_cast<double>(onFeet) / tries;
        state.counters["perfect"] = static_cast<double>(perfect) / tries;
    }
};

void StartFreestyle(TestCourse& course) {
    course.player().SetFreestyle(true);
    course.player().SetAdvanced(true);
    course.StartAt(TestCourse::FlatX);
}

void StandingBackflipGrid(benchmark::State& state) {
    for (auto _ : state) {
        TestCourse course;
        Tally tally;
        for (int jump = 22; jump <= 38; jump += 2)
            for (int flip = jump + 12; flip <= jump + 28; flip += 2)
                for (int land = flip + 9; land <= flip + 25; land += 2) {
                    StartFreestyle(course);
                    course.PressActionAt({0, jump, flip, land}, 150);
                    tally.Count(course);
                }
        tally.Report(state);
    }
}
BENCHMARK(StandingBackflipGrid)->Iterations(1)->Unit(benchmark::kSecond);

void RunningFrontflipGrid(benchmark::State& state) {
    for (auto _ : state) {
        TestCourse course;
        Tally tally;
        for (int flip = 6; flip <= 22; flip += 2)
            for (int land = flip + 16; land <= flip + 44; land += 2) {
                StartFreestyle(course);
                auto& p = course.player();
                p.SetToggleRun(true);
                p.SetControllerRight(true);
                p.MoveRight();
                course.Step(40);
                p.SetControllerRight(false);
                course.PressActionAt({0, flip, land}, 150);
                tally.Count(course);
            }
        tally.Report(state);
    }
}
BENCHMARK(RunningFrontflipGrid)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
