/*
 * Tests how the command line is read and how a window that cannot be opened is reported. Parse
 * feeds argument lists to ParseLaunchOptions and hands back its options or error text, while the
 * last test runs the whole game entry point and reads its exit status and stderr.
 */
#include "platform/app/GameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<engine::LaunchOptions> Parse(std::vector<std::string> args, std::string& error) {
    // The program name goes in before any pointers are taken, since inserting moves the strings.
    // The pointers refer to this function's own copy, which outlives the call.
    args.insert(args.begin(), "athlete");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return engine::ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(LaunchOptions, EachBadValueIsRefusedWithWhatIsWrongWithIt) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // A frame count beyond the int range gets its own message with the limit, but an oversized or
    // zero width is reported as a malformed size.
    const Case cases[] = {
        {{"--frames", "99999999999"}, "--frames 99999999999 is too many (at most 2147483647)"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, not '-1'"},
        {{"--size", "99999999999x720"}, "--size needs WIDTHxHEIGHT, not '99999999999x720'"},
        {{"--size", "0x720"}, "--size needs WIDTHxHEIGHT"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fast"}, "unknown argument '--fast'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::string error;
    // The largest int is still accepted, one side of the limit that the first bad case crosses.
    const auto options = Parse({"--frames", "2147483647", "--size", "640x480", "--headless"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frames, 2147483647);
    EXPECT_EQ(options->width, 640);
}

TEST(GameLoop, AWindowTooLargeForTheDriverIsSaidWithoutAdviceAboutDisplays) {
    // The size is well formed, so it gets past parsing and fails only when the window is opened.
    std::vector<std::string> args = {"athlete", "--size", "100000x100000", "--frames", "1", "--data-dir", testing::TempDir()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    const int status = engine::RunGame(static_cast<int>(argv.size()), argv.data());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("cannot open a 100000x100000 window"), std::string::npos) << said;
    EXPECT_EQ(said.find("SDL_VIDEODRIVER"), std::string::npos) << said;
}

}  // namespace
