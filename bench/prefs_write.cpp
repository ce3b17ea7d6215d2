// Cost of one durable preference write (temporary file, fsync, rename, folder fsync)
// with a typical number of keys stored.
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

void SetIntWithTwentyKeys(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on pattern holds the real folder's path.
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Log::SetQuiet(true);
    engine::Paths::SetDataDir(pattern);
    // Must follow SetDataDir, so that the preferences in use are those of the scratch folder.
    PlayerPrefs::Reload();
    // Twelve scores, five more integers and three floats make the twenty keys.
    for (int level = 1; level <= 12; ++level) PlayerPrefs::SetInt("Level" + std::to_string(level) + "Score", 20000);
    for (const char* key : {"Haptics", "Collisions", "PlayerExperience", "PlayerLevel", "PlayerFaceIndex"})
        PlayerPrefs::SetInt(key, 1);
    for (const char* key : {"SoundVolume", "PlayerSkinValue", "PlayerThemeValue"}) PlayerPrefs::SetFloat(key, 0.6f);

    int score = 0;
    // The score rises each time, so no write repeats the stored value, and reusing a key keeps the
    // count at twenty.
    for (auto _ : state) PlayerPrefs::SetInt("Level1Score", ++score);

    fs::remove_all(pattern);
}
BENCHMARK(SetIntWithTwentyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
