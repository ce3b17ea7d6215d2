#include "platform/core/Paths.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& AssetsOverride() {
    static std::optional<fs::path> dir;
    return dir;
}
std::optional<fs::path>& DataOverride() {
    static std::optional<fs::path> dir;
    return dir;
}
std::optional<bool>& DataUsable() {  // known once the folder was made, or failed to be
    static std::optional<bool> usable;
    return usable;
}

fs::path FindAssets() {
    if (const char* env = std::getenv("ATHLETE_ASSETS"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        fs::path beside = fs::path(base) / "assets";
        SDL_free(base);
        std::error_code ec;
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
}  // namespace

const fs::path& Paths::Assets() {
    if (!AssetsOverride()) AssetsOverride() = FindAssets();
    return *AssetsOverride();
}

const fs::path& Paths::DataDir() {
    if (!DataOverride()) DataOverride() = FindDataDir();
    std::error_code ec;
    fs::create_directories(*DataOverride(), ec);
    if (!DataUsable()) {
        std::error_code notFolder;
        DataUsable() = fs::is_directory(*DataOverride(), notFolder);
        if (!*DataUsable())
            Log::Warning("The data folder " + DataOverride()->string() + " cannot be made" +
                         (ec ? " (" + ec.message() + ")" : "") + "; nothing will be saved");
    }
    return *DataOverride();
}

bool Paths::DataDirUsable() {
    DataDir();
    return *DataUsable();
}

bool Paths::StaysInAssets(std::string_view relative) {
    if (relative.starts_with('/') || relative.find('\\') != std::string_view::npos) return false;
    while (!relative.empty()) {
        const size_t slash = relative.find('/');
        if (relative.substr(0, slash) == "..") return false;
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
    }
    return true;
}

void Paths::SetDataDir(const fs::path& dir) {
    DataOverride() = dir;
    DataUsable().reset();
}
void Paths::SetAssetsDir(const fs::path& dir) { AssetsOverride() = dir; }

}  // namespace engine
