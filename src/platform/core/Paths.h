#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the game reads its assets and keeps the player's data.
class Paths {
public:
    // assets/: $ATHLETE_ASSETS, else beside the executable, else the source tree's.
    static const std::filesystem::path& Assets();
    static std::filesystem::path Asset(const std::string& relative) { return Assets() / relative; }

    // The user's data directory: SetDataDir, else $ATHLETE_DATA_DIR, else the platform's
    // per-user application data folder. Created on first use.
    static const std::filesystem::path& DataDir();
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetAssetsDir(const std::filesystem::path& dir);
};

}  // namespace engine
