/*
 * Finds the assets and data folders on first use and remembers them until a setter replaces them.
 * Asking for the data folder also makes it and takes its lock file, and the outcome is kept as a
 * yes or no that DataDirUsable reports. Failures go to SaveStatus and are not thrown, so callers
 * still get a path and must ask DataDirUsable before writing. The state lives in function-local
 * statics shared by all callers.
 */
#include "platform/core/Paths.h"

#include "platform/core/Log.h"
#include "platform/core/SaveStatus.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Holds either the folder set by SetAssetsDir or the one FindAssets found; whichever is stored
// first stops the search.
std::optional<fs::path>& AssetsOverride() {
    static std::optional<fs::path> dir;
    return dir;
}

struct DataFolder {
    std::optional<fs::path> dir;
    std::optional<bool> usable;  // known once the folder was made and locked, or failed to be
    int lock = -1;               // open while this process holds the folder

    // Forgetting `usable` makes the next DataDir call check and lock again.
    void Release() {
        if (lock >= 0) ::close(lock);  // closing the last descriptor drops the lock
        lock = -1;
        usable.reset();
    }
};

DataFolder& Data() {
    static DataFolder folder;
    return folder;
}

fs::path FindAssets() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("ATHLETE_ASSETS"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        // The path copies SDL's string, which must be freed here and not read afterwards.
        fs::path beside = fs::path(base) / "assets";
        SDL_free(base);
        std::error_code ec;
        // A folder named assets counts only if it contains scenes; otherwise the search goes on.
        if (fs::is_directory(beside / "scenes", ec)) return beside;
    }
    return ATHLETE_ASSETS_DIR;
}

fs::path FindDataDir() {
    if (const char* env = std::getenv("ATHLETE_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("Athlete", "Athlete")) {
        fs::path dir = pref;
        SDL_free(pref);
        return dir;
    }
    return fs::current_path() / "athlete-data";
}

// Makes the missing folders of `dir`, each readable by the player only; folders that exist
// keep their permissions.
std::error_code MakeFolders(const fs::path& dir) {
    // Grows by one part per step: for /a/b it tries /, then /a, then /a/b.
    fs::path partial;
    for (const fs::path& part : dir) {
        partial /= part;
        // EEXIST also comes back when a plain file has the name, so success here does not prove a
        // folder; DataDir checks that itself.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::system_category()};
    }
    return {};
}

// The folder's lock, taken without waiting: a second copy of the game finds it held.
bool Lock(DataFolder& folder) {
    const fs::path file = *folder.dir / Paths::LockFileName;
    // O_CLOEXEC keeps started programs from inheriting the descriptor and with it the lock;
    // O_NOFOLLOW refuses a symbolic link in place of the lock file.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const std::error_code error(errno, std::system_category());
        SaveStatus::Failed(*folder.dir, SaveStatus::ProblemOf(error),
                           "cannot be locked for saving (" + error.message() + "); nothing will be saved");
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read errno before close, which may overwrite it.
        const std::error_code error(errno, std::system_category());
        ::close(fd);
        if (error == std::errc::operation_would_block)
            SaveStatus::Failed(*folder.dir, SaveProblem::FolderInUse,
                               "is in use by another running copy of the game; this one plays on without saving");
        else
            SaveStatus::Failed(*folder.dir, SaveProblem::WriteFailed,
                               "cannot be locked for saving (" + error.message() + "); nothing will be saved");
        return false;
    }
    // The descriptor stays open on purpose: the lock lasts only as long as it does.
    folder.lock = fd;
    return true;
}
}  // namespace

const fs::path& Paths::Assets() {
    if (!AssetsOverride()) AssetsOverride() = FindAssets();
    return *AssetsOverride();
}

const fs::path& Paths::DataDir() {
    DataFolder& folder = Data();
    if (!folder.dir) folder.dir = FindDataDir();
    // Runs on every call, so folders deleted during play are made again, while the check and lock
    // below happen once per chosen folder.
    const std::error_code made = MakeFolders(*folder.dir);
    if (!folder.usable) {
        std::error_code notFolder;
        folder.usable = fs::is_directory(*folder.dir, notFolder);
        if (!*folder.usable)
            SaveStatus::Failed(*folder.dir, SaveProblem::FolderUnusable,
                               "cannot be made as the data folder" + (made ? " (" + made.message() + ")" : std::string()) +
                                   "; nothing will be saved");
        else
            folder.usable = Lock(folder);
    }
    return *folder.dir;
}

bool Paths::DataDirUsable() {
    // Called for its effect: it fills in `usable`, which the next line reads without testing.
    DataDir();
    return *Data().usable;
}

bool Paths::StaysInAssets(std::string_view relative) {
    if (relative.starts_with('/') || relative.find('\\') != std::string_view::npos) return false;
    // Compares whole parts between slashes: "a/../b" is refused, "a..b" is accepted, and so is an
    // empty path.
    while (!relative.empty()) {
        const size_t slash = relative.find('/');
        if (relative.substr(0, slash) == "..") return false;
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
    }
    return true;
}

void Paths::SetDataDir(const fs::path& dir) {
    // Gives up the old folder's lock before the path changes; the new folder is not made or locked
    // until DataDir is next called.
    Data().Release();
    Data().dir = dir;
    SaveStatus::Forget();
}
void Paths::SetAssetsDir(const fs::path& dir) { AssetsOverride() = dir; }

}  // namespace engine
