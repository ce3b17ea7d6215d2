/*
 * Exercises the client that keeps achievements and scores in a JSON file under the world's data
 * folder. A test signs in, sends reports, settles the writes, and then compares three things: the
 * results the completions gave, the JSON on disk, and the texts of the panel. Reports need a
 * sign-in first, while the panels open without one. Several tests put a prepared or damaged file
 * in place before the client is made, to see what it keeps, sets aside or refuses to touch.
 */
#include "platform/games/LocalGamesClient.h"

#include "platform/core/Log.h"
#include "platform/core/SaveStatus.h"
#include "platform/games/GamesService.h"
#include "platform/games/GamesServicePanel.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "support/Unprivileged.h"
#include "support/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

using engine::LocalGamesClient;
using engine::SignInStatus;

// A local client in a headless world, with what its completions reported.
class LocalGamesClientTest : public testing::Test {
protected:
    std::filesystem::path File() const { return _world.DataDir() / LocalGamesClient::FileName; }
    // Reads the disk afresh rather than asking the client, so call Settle first; parse throws when
    // the file is missing or isn't JSON.
    nlohmann::json Stored() const {
        std::ifstream in(File());
        return nlohmann::json::parse(in);
    }
    // The step delivers the status, so it can't arrive later among the results a test is checking.
    void SignIn(LocalGamesClient& client) {
        client.Authenticate([this](SignInStatus s) { _statuses.push_back(s); });
        _world.Step();
    }
    // Results are appended in the order of delivery, which lets a test compare the whole vector
    // with the order of its reports.
    engine::Completion<bool> Report() {
        return [this](bool ok) { _reports.push_back(ok); };
    }
    // Lets the client's writes reach the disk, then runs the frame that delivers their
    // completions (the games service calls BeginFrame of the client it holds; these are not held).
    void Settle(LocalGamesClient& client) {
        // Comes first so that BeginFrame finds the writes done; in the other order their
        // completions could miss this frame.
        client.FinishWrites();
        client.BeginFrame();
        _world.Step();
    }

    engine::test::World _world;
    std::vector<SignInStatus> _statuses;
    std::vector<bool> _reports;
};

// The signed-in state changes within the call, but the status still waits for the next frame, as
// _statuses being empty shows.
TEST_F(LocalGamesClientTest, SigningInSucceedsAtOnceForBothKinds) {
    LocalGamesClient client;
    EXPECT_FALSE(client.IsAuthenticated());
    client.Authenticate([this](SignInStatus s) { _statuses.push_back(s); });
    EXPECT_TRUE(client.IsAuthenticated());
    EXPECT_TRUE(_statuses.empty());
    client.ManuallyAuthenticate([this](SignInStatus s) { _statuses.push_back(s); });
    _world.Step();
    EXPECT_EQ(_statuses, (std::vector<SignInStatus>{SignInStatus::Success, SignInStatus::Success}));
}

// Refused requests still answer, with false or an empty list, so a caller isn't left waiting.
// Nothing may be written either.
TEST_F(LocalGamesClientTest, WithoutASignInEveryRequestFails) {
    LocalGamesClient client;
    bool loadedNone = false;
    client.ReportProgress("backflip", 100.0, Report());
    client.ReportScore(100, "general", Report());
    client.LoadAchievements([&](const engine::AchievementList& list) { loadedNone = !list; });
    _world.Step();
    EXPECT_EQ(_reports, (std::vector<bool>{false, false}));
    EXPECT_TRUE(loadedNone);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// The first client is gone before the second is made, so what loads back can only come from the
// file. A report of 20 after 40 leaves 40 stored but still succeeds, since the caller did nothing
// wrong.
TEST_F(LocalGamesClientTest, AchievementsAreKeptDurablyAndLoadBack) {
    {
        LocalGamesClient client;
        SignIn(client);
        client.ReportProgress("backflip_1", 100.0, Report());
        client.ReportProgress("backflip_2", 40.0, Report());
        client.ReportProgress("backflip_2", 20.0, Report());  // progress never goes back
        Settle(client);
        EXPECT_EQ(_reports, (std::vector<bool>{true, true, true}));
    }
    EXPECT_EQ(Stored()["achievements"]["backflip_2"]["progress"], 40.0);

    LocalGamesClient later;  // as after a restart
    SignIn(later);
    engine::AchievementList loaded;
    later.LoadAchievements([&](const engine::AchievementList& list) { loaded = list; });
    _world.Step();
    // Stops the test here if no list came, as the lines below dereference it.
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_EQ((*loaded)[0].id, "backflip_1");
    EXPECT_TRUE((*loaded)[0].completed);
    EXPECT_EQ((*loaded)[1].id, "backflip_2");
    EXPECT_FALSE((*loaded)[1].completed);
}

// Of 500, 300, 800 and 0 the board keeps 800, and the lower scores are confirmed as well, which
// makes five true results. The first score on a board counts even below zero: -20 is stored, not
// lost against an assumed 0.
TEST_F(LocalGamesClientTest, EachBoardKeepsItsBestScore) {
    LocalGamesClient client;
    SignIn(client);
    for (long long score : {500LL, 300LL, 800LL, 0LL}) client.ReportScore(score, "general", Report());
    client.ReportScore(-20, "freestyle", Report());
    Settle(client);
    EXPECT_EQ(_reports, (std::vector<bool>(5, true)));
    EXPECT_EQ(Stored()["leaderboards"]["general"], 800);
    EXPECT_EQ(Stored()["leaderboards"]["freestyle"], -20);
}

TEST_F(LocalGamesClientTest, AnUnreadableFileIsKeptAsideAndPlayGoesOn) {
    // Well-formed JSON, but progress is a string where a number belongs, so the type alone makes
    // the records unreadable.
    std::ofstream(File()) << R"({"achievements": {"a": {"progress": "lots"}}, "leaderboards": {}})";
    std::vector<std::string> warnings;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    LocalGamesClient client;
    SignIn(client);
    client.ReportScore(42, "general", Report());
    Settle(client);
    // Must come before the ASSERT, which returns from the test on failure: the sink refers to the
    // local warnings vector and must not outlive it.
    engine::Log::SetSink(std::move(previous));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("games.json.corrupt"), std::string::npos) << warnings[0];
    EXPECT_TRUE(std::filesystem::exists(_world.DataDir() / "games.json.corrupt"));
    EXPECT_EQ(Stored()["leaderboards"]["general"], 42);
}

// Unknown entries are dropped at the next write while the known ones survive: a keeps its progress
// and general rises from 500 to 800. The brackets nest 50,000 arrays, deep enough to put code that
// recurses once per level at risk of running out of stack.
TEST_F(LocalGamesClientTest, WhatTheRecordsDoNotHoldIsLeftOutWithOneWarningEvenNestedDeep) {
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    std::ofstream(File()) << R"({"achievements": {"a": {"progress": 100, "completed": true, "note": )" + deep +
                                 R"(}}, "leaderboards": {"general": 500}, "extra": {"x": 1}})";
    std::vector<std::string> warnings;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        // Takes errors in too, so the count of one below covers every line above Info.
        if (level != engine::LogLevel::Info) warnings.emplace_back(line);
    });
    LocalGamesClient client;
    SignIn(client);
    client.ReportScore(800, "general", Report());  // a write of the records
    Settle(client);
    engine::Log::SetSink(std::move(previous));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(File().string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("left out: /extra, /achievements/a/note"), std::string::npos) << warnings[0];
    EXPECT_EQ(_reports, (std::vector<bool>{true}));
    // Compares the whole document, so a leftover note or extra would fail it.
    EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"achievements": {"a": {"progress": 100, "completed": true}},
                                                  "leaderboards": {"general": 800}})"));
}

TEST_F(LocalGamesClientTest, AFileThatCannotBeReadStaysAsItIsAndIsNotWrittenOver) {
    const std::string saved = R"({"achievements": {}, "leaderboards": {"general": 900}})";
    std::ofstream(File()) << saved;
    // The body runs in a child process, so the lost permission and the replaced log sink don't
    // affect the other tests. Nothing it stores in memory comes back either, so its three findings
    // are folded into the exit code. The reported 100 is below the saved 900, which a client that
    // can't read the file has no way of knowing; it must refuse the report instead of writing.
    EXPECT_EXIT(
        {
            engine::test::LoseReadPermission(File());
            std::string said;
            engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
                if (level == engine::LogLevel::Warning) said += line;
            });
            LocalGamesClient client;
            SignIn(client);
            client.ReportScore(100, "general", Report());
            Settle(client);
            const bool reasonGiven = said.find(File().string()) != std::string::npos && said.find("Permission denied") != std::string::npos;
            const bool refused = _reports == std::vector<bool>{false};
            const bool shown = engine::SaveStatus::Problem() == engine::SaveProblem::FileUnreadable;
            ::_exit(reasonGiven && refused && shown ? 0 : 1);  // no exit handlers: the parent's threads are not here
        },
        testing::ExitedWithCode(0), "");
    // Back in the parent, which can still read the file: it must match byte for byte and must not
    // have been set aside as corrupt.
    std::ifstream in(File());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
    EXPECT_FALSE(std::filesystem::exists(_world.DataDir() / "games.json.corrupt"));
}

TEST_F(LocalGamesClientTest, AFailedWriteIsReportedAsAFailure) {
    LocalGamesClient client;
    SignIn(client);
    client.ReportScore(1, "general", Report());
    // Gets the first score onto the disk before the folder takes the file's place; otherwise that
    // write could fail too. Its completion stays undelivered until Settle, so both results arrive
    // together as true, then false.
    client.FinishWrites();
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());  // a folder where the file goes
    // Swallows the log lines that the failing write is expected to cause.
    auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    client.ReportProgress("backflip_1", 100.0, Report());
    Settle(client);
    engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(_reports, (std::vector<bool>{true, false}));
}

// The texts of the open panel, top to bottom; empty when none is open.
std::vector<std::string> PanelTexts() {
    std::vector<std::string> texts;
    if (auto* panel = engine::GameObject::Find("GamesServicePanel"))
        for (auto* text : panel->GetComponentsInChildren<engine::Text>()) texts.push_back(text->GetText());
    return texts;
}

// Reports are listed without a Settle in between, so the panel shows what the client holds and
// doesn't wait for the disk. An empty completion is accepted for callers that don't need the
// result.
TEST_F(LocalGamesClientTest, TheScreensArePanelsListingWhatIsKept) {
    LocalGamesClient client;
    client.ShowAchievementsUI();
    // Index 0 is the title; at() throws if the panel has no second text, where [] would be
    // undefined.
    EXPECT_EQ(PanelTexts().at(1), "No achievements yet");
    SignIn(client);
    client.ReportProgress("backflip_1", 100.0, {});
    client.ReportProgress("backflip_2", 40.0, {});
    client.ReportScore(1234, "general", {});

    client.ShowAchievementsUI();  // replaces the open one
    // Lets the replaced panel go before the panels are counted.
    _world.Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::GamesServicePanel>().size(), 1u);
    auto texts = PanelTexts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Achievements");
    EXPECT_EQ(texts[1], "backflip_1: unlocked");
    EXPECT_EQ(texts[2], "backflip_2: 40 %");

    client.ShowLeaderboardUI();
    _world.Step();
    texts = PanelTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Leaderboards");
    EXPECT_EQ(texts[1], "general: best 1234");
}

// Values are limited to 0 to 100 for display: 1e300 shows as 100 % and -1e300 as 0 %. Converting
// such a double straight to an integer type would be undefined behaviour. With completed false, a
// shows a percentage and not "unlocked", even at 100.
TEST_F(LocalGamesClientTest, AStoredProgressBeyondAPercentageShowsWithinOne) {
    std::ofstream(File()) << R"({"achievements": {"a": {"progress": 1e300, "completed": false},
                                                  "b": {"progress": -1e300, "completed": false}}, "leaderboards": {}})";
    LocalGamesClient client;
    client.ShowAchievementsUI();
    _world.Step();
    const auto texts = PanelTexts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], "a: 100 %");
    EXPECT_EQ(texts[2], "b: 0 %");
}

// Either way of closing takes effect by the next step, after which no panel is found and
// PanelTexts returns an empty list.
TEST_F(LocalGamesClientTest, APanelClosesOnAClickOrOnCancel) {
    LocalGamesClient client;
    client.ShowLeaderboardUI();
    engine::GameObject::Find("GamesServicePanel/Backdrop")->GetComponent<engine::Button>()->Press();
    _world.Step();
    EXPECT_TRUE(PanelTexts().empty());

    client.ShowAchievementsUI();
    engine::GameObject::FindObjectOfType<engine::GamesServicePanel>()->OnCancel();
    _world.Step();
    EXPECT_TRUE(PanelTexts().empty());
}

}  // namespace
