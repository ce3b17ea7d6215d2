#pragma once

#include "platform/core/Log.h"
#include "support/World.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace engine::fuzz {

// A headless world over a copy of the assets folder made of links, so that a fuzzed file
// sits beside the real files it may name (prefabs, clips, textures), and beside the prefabs
// Fuzz and FuzzLoop that contain each other. Log lines are dropped.
class FuzzHarness {
public:
    FuzzHarness();
    ~FuzzHarness();
    FuzzHarness(const FuzzHarness&) = delete;
    FuzzHarness& operator=(const FuzzHarness&) = delete;

    // Writes `text` to assets/<relative>, replacing a link there rather than its target.
    void WriteAsset(const std::string& relative, std::string_view text) const;
    void WriteData(const std::string& name, std::string_view text) const;
    test::World& World() { return *_world; }
    void RemoveFolder() const;

private:
    std::filesystem::path _root;
    std::filesystem::path _previousAssets;
    std::function<void(LogLevel, std::string_view)> _previousSink;
    std::unique_ptr<test::World> _world;
};

// One loader fed with arbitrary bytes. A bad file is refused with a message; anything that
// escapes (an exception, a sanitizer report) is a fault.
struct FuzzTarget {
    const char* name;  // the fuzzer's name and the folder of its regression cases
    void (*run)(FuzzHarness& harness, std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

}  // namespace engine::fuzz
