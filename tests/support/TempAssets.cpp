/*
 * Points the engine's asset path at a new folder and puts the former path back at the end,
 * clearing the loaded resources at both switches.
 */
#include "support/TempAssets.h"

#include "platform/core/Paths.h"
#include "platform/core/Resources.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace engine::test {

TempAssets::TempAssets() : _previous(Paths::Assets()) {
    static std::atomic<int> counter{0};
    _root = std::filesystem::temp_directory_path() /
            ("athlete-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A former process may have had the same id and left its folder behind.
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root / "scenes");
    Paths::SetAssetsDir(_root);
    Resources::Clear();
}

TempAssets::~TempAssets() {
    Paths::SetAssetsDir(_previous);
    Resources::Clear();
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
}

void TempAssets::Write(const std::string& relative, const std::string& text) const {
    const auto file = _root / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Write returns.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace engine::test
