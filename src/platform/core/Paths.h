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
    // per-user application data folder. Folders it makes are private to the player (0700).
    // On first use the process takes the folder's lock, held until it ends or moves to
    // another folder, so that one running game at a time saves there.
    static const std::filesystem::path& DataDir();
    // False when the data directory could not be made, or another running game holds it
    // (SaveStatus says which, once): writers then keep changes in memory and write nothing.
    static bool DataDirUsable();
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetAssetsDir(const std::filesystem::path& dir);

    static constexpr const char* LockFileName = "running.lock";
};

}  // namespace engine
