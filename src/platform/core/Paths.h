#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where the game reads its assets and keeps the player's data.
class Paths {
public:
    // assets/: $ATHLETE_ASSETS, else beside the executable, else the source tree's.
    static const std::filesystem::path& Assets();
    static std::filesystem::path Asset(const std::string& relative) { return Assets() / relative; }
    // False for a path that data may not name because it could lead out of assets/: an
    // absolute one, one with a ".." part, or one with a backslash (a separator elsewhere).
    static bool StaysInAssets(std::string_view relative);

    // The user's data directory: SetDataDir, else $ATHLETE_DATA_DIR, else the platform's
    // per-user application data folder. Created on first use; when that fails (a file stands
    // in its place), one warning says that nothing will be saved.
    static const std::filesystem::path& DataDir();
    // False when the data directory could not be made: writers then skip their writes
    // rather than report each one.
    static bool DataDirUsable();
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetAssetsDir(const std::filesystem::path& dir);
};

}  // namespace engine
