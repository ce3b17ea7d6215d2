/*
 * Replays the stored fuzzer inputs as ordinary tests, and checks that the stored folders and the
 * table of targets agree.
 */
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Every input a fuzzer ever failed on is kept under tests/fuzz/regressions/<target>/ and
// must now load, or be refused, without anything escaping.
TEST(FuzzRegressions, EveryKeptInputIsHandled) {
    const fs::path root = fs::path(ATHLETE_ASSETS_DIR).parent_path() / "tests/fuzz/regressions";
    int cases = 0;
    for (const auto& target : engine::fuzz::FuzzTargets()) {
        const fs::path folder = root / target.name;
        // A target without stored inputs has no folder, which is no failure.
        if (!fs::is_directory(folder)) continue;
        // One harness serves all inputs of a target, so they run one after another in the same
        // world.
        engine::fuzz::FuzzHarness harness;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_NO_THROW(target.run(harness, input)) << entry.path();
            ++cases;
        }
    }
    // Guards against a wrong root path, with which the loops would find nothing and pass.
    EXPECT_GT(cases, 0);
}

// A folder with a misspelt name would be passed over by the test above; here it fails.
TEST(FuzzRegressions, EachFolderNamesATarget) {
    const fs::path root = fs::path(ATHLETE_ASSETS_DIR).parent_path() / "tests/fuzz/regressions";
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_NE(engine::fuzz::FindFuzzTarget(entry.path().filename().string()), nullptr) << entry.path();
}

}  // namespace
