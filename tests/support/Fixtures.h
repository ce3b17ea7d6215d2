#pragma once

#include "platform/core/Paths.h"

#include <filesystem>

namespace engine::test {

// The folder of the test sources, wherever the tests are run from.
inline std::filesystem::path TestsDir() { return ATHLETE_TESTS_DIR; }

// Points the assets at a folder for as long as it lives, and back again however the scope
// is left (a load that throws included).
class AssetsAt {
public:
    explicit AssetsAt(const std::filesystem::path& dir) : _saved(Paths::Assets()) { Paths::SetAssetsDir(dir); }
    ~AssetsAt() { Paths::SetAssetsDir(_saved); }
    AssetsAt(const AssetsAt&) = delete;
    AssetsAt& operator=(const AssetsAt&) = delete;

private:
    std::filesystem::path _saved;
};

}  // namespace engine::test
