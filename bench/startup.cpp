// Start-up: from process start to the first frame drawn (the GL finished with it) of the home
// scene and of the first level, with a window (SDL's offscreen driver when there is no
// display) and headless. Goals: within 250 ms with a window, 50 ms headless.
//
// Each run is a new process: this program starts itself again as the game (the same engine
// and game code as the game binary), which says through a pipe when its first frame is drawn.
// "to_exit" is the whole run, the game's shutdown included.
#include "platform/app/GameLoop.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view GameMode = "--as-game-reporting-to";

// As the game: argv is this program, GameMode, the pipe's descriptor, then the game's arguments.
int RunAsGame(int argc, char** argv) {
    const int report = std::atoi(argv[2]);
    argv[2] = argv[0];
    return engine::RunGame(argc - 2, argv + 2, [report] {
        if (SDL_GL_GetCurrentContext()) glFinish();  // headless runs have no GL
        const char drawn = 1;
        (void)!write(report, &drawn, 1);
        close(report);
    });
}

struct Run {
    bool ok = false;
    double toFirstFrame = 0, toExit = 0;  // seconds
};

Run RunGame(const std::vector<std::string>& arguments) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return {};
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string reportTo = std::to_string(report[1]);
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>(GameMode.data()), const_cast<char*>(reportTo.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, report[1], report[1]);  // clears close-on-exec for the child's copy
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

    Run run;
    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        return {};
    }
    char drawn = 0;
    const bool reported = read(report[0], &drawn, 1) == 1;
    run.toFirstFrame = std::chrono::duration<double>(Clock::now() - start).count();
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.toExit = std::chrono::duration<double>(Clock::now() - start).count();
    run.ok = reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void FirstFrame(benchmark::State& state, const char* scene, bool headless) {
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);  // OpenAL Soft's null output where there is no sound card
    const fs::path dataDir = fs::temp_directory_path() / "athlete-bench-startup";
    fs::create_directories(dataDir);
    std::vector<std::string> arguments = {"--scene", scene, "--frames", "1", "--data-dir", dataDir.string()};
    if (headless) arguments.push_back("--headless");

    if (!RunGame(arguments).ok) {  // the first run also brings the files into the page cache
        state.SkipWithError("the game did not draw a frame and exit cleanly");
        return;
    }
    double toExit = 0;
    for (auto _ : state) {
        const Run run = RunGame(arguments);
        if (!run.ok) {
            state.SkipWithError("the game did not draw a frame and exit cleanly");
            break;
        }
        state.SetIterationTime(run.toFirstFrame);
        toExit += run.toExit;
    }
    state.counters["to_exit_ms"] = benchmark::Counter(toExit * 1000, benchmark::Counter::kAvgIterations);
    fs::remove_all(dataDir);
}

BENCHMARK_CAPTURE(FirstFrame, HomeWindow, "HomeScene", false)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(FirstFrame, HomeHeadless, "HomeScene", true)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(FirstFrame, Level1Window, "level1", false)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(FirstFrame, Level1Headless, "level1", true)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && argv[1] == GameMode) return RunAsGame(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
