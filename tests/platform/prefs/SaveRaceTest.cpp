// Two writer processes on one data folder, killed at random moments (tests/race).
#include "platform/prefs/PlayerPrefs.h"
#include "race/RaceText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Rounds = 25;

struct Writer {
    pid_t pid = -1;
    int output = -1;  // the writer's lines
};

Writer Start(const std::vector<std::string>& args) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipe[1], STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(ATHLETE_SAVE_RACE_WRITER)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    return {pid, pipe[0]};
}

// Reads the writer's "ready" line: the race is timed from when both have started up, however
// slow the build.
void WaitUntilReady(const Writer& writer) {
    for (char c = 0; c != '\n' && ::read(writer.output, &c, 1) == 1;) {
    }
}

// Once the writer is killed: the last value it printed whole, 0 when none.
long LastSaved(Writer& writer) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(writer.output, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(writer.output);
    ::waitpid(writer.pid, nullptr, 0);
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return 0;
    const size_t begin = text.rfind('\n', end - 1);
    return std::stol(text.substr(begin == std::string::npos ? 0 : begin + 1, end));
}

// The file's text, when there is a file.
std::optional<std::string> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveRaceTest : public testing::Test {
protected:

    // Starts both writers, lets them run a random while, kills them one after the other at
    // random moments, and returns what each had saved. Meanwhile `look` reads the file as a
    // game starting then would, again and again.
    std::vector<long> Race(const std::vector<std::string>& first, const std::vector<std::string>& second,
                           const std::function<void()>& look) {
        std::vector<Writer> writers{Start(first), Start(second)};
        for (const Writer& writer : writers) WaitUntilReady(writer);
        const auto LookFor = [&](int milliseconds) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
            while (std::chrono::steady_clock::now() < until && !testing::Test::HasFailure()) look();
        };
        LookFor(std::uniform_int_distribution(5, 60)(_random));
        ::kill(writers[0].pid, SIGKILL);
        LookFor(std::uniform_int_distribution(0, 20)(_random));
        ::kill(writers[1].pid, SIGKILL);
        return {LastSaved(writers[0]), LastSaved(writers[1])};
    }

    engine::test::TempFolder _folder{"save-race"};
    const fs::path& _dir = _folder.Path();
    std::mt19937 _random{20270103};
};

TEST_F(SaveRaceTest, TwoCopiesOfTheGameOnOneFolderLoseNothingSaved) {
    const fs::path file = _dir / engine::PlayerPrefs::FileName;
    std::map<std::string, long> saved;  // per writer's key, the highest value it said was saved
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> keys{"A", "B"};
        if (round % 2) std::swap(keys[0], keys[1]);
        const auto look = [&] {
            const auto text = Read(file);
            if (!text) return;
            ASSERT_TRUE(nlohmann::json::parse(*text, nullptr, false).is_object()) << "prefs.json holds '" << *text << "'";
        };
        const auto last = Race({"prefs", _dir.string(), keys[0]}, {"prefs", _dir.string(), keys[1]}, look);
        for (int i = 0; i < 2; ++i) saved[keys[i]] = std::max(saved[keys[i]], last[i]);

        if (!fs::exists(file)) {
            EXPECT_EQ(saved["A"] + saved["B"], 0);
            continue;
        }
        look();
        const auto stored = nlohmann::json::parse(Read(file).value_or(""), nullptr, false);
        for (const auto& [key, value] : saved) {
            if (value > 0) {
                EXPECT_GE(stored.value(key, 0L), value) << key;
            }
        }
    }
    EXPECT_GT(saved["A"] + saved["B"], 0) << "no writer saved anything";
}

TEST_F(SaveRaceTest, TwoWritersOfOneFileNeverLeaveItPartWritten) {
    const fs::path file = _dir / "games.json";
    long writes = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto look = [&] {
            const auto read = Read(file);
            if (!read) return;
            const std::string& text = *read;
            const std::string writer = text.substr(0, 1);
            const long n = std::atol(text.c_str() + std::min<size_t>(text.size(), 2));
            ASSERT_TRUE((writer == "A" || writer == "B") && text == engine::test::RaceText(writer, n))
                << "the file holds " << text.size() << " bytes starting '" << text.substr(0, 20) << "'";
        };
        const auto last = Race({"file", file.string(), "A"}, {"file", file.string(), "B"}, look);
        writes += last[0] + last[1];
        look();
    }
    EXPECT_GT(writes, 0) << "no writer wrote anything";
}

}  // namespace
