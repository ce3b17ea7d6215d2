/*
 * Gives each engine a data folder named by process id and a counter, so that tests running side by
 * side do not share files, and advances it by fixed steps.
 */
#include "support/World.h"

#include "platform/core/Component.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

#include <atomic>
#include <unistd.h>

namespace engine::test {

namespace {
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("athlete-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

World::World() : _dataDir(FreshDataDir()) {
    Paths::SetDataDir(_dataDir);
    PlayerPrefs::Reload();
    _engine = std::make_unique<Engine>(EngineOptions{});
}

// The delegated constructor has finished by now, so the engine exists, and the destructor still
// cleans up if loading throws.
World::World(const std::string& scene) : World() { SceneManager::LoadScene(scene); }

World::~World() {
    _engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void World::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) _engine->RunFrame(delta);
}

void World::StepSeconds(float seconds, float delta) {
    // Rounds to the nearest frame: 0.1 s is 6 frames even if the division gives 5.9999.
    const int frames = static_cast<int>(seconds / delta + 0.5f);
    Step(frames, delta);
}

}  // namespace engine::test
