/*
 * Blocks the preferences file on disk, then frees it, and checks that the notice in a loaded scene
 * appears and clears again. The same steps run once for each scene and notice path in the list at
 * the end.
 */
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Text.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The line in the home scene's title and in the in-game menu's status tab.
struct Place {
    const char* scene;
    const char* notice;
};

class SaveNoticeTest : public testing::TestWithParam<Place> {};

TEST_P(SaveNoticeTest, SaysWhileProgressCannotBeSavedAndWhy) {
    engine::test::World world;
    engine::SceneManager::LoadScene(GetParam().scene);
    world.Step(2);
    auto* notice = world.Find<engine::Text>(GetParam().notice);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetText(), "");

    // Drops log output while writes fail. SetSink hands back the former sink, which has to be
    // restored before the test ends.
    auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const auto file = world.DataDir() / engine::PlayerPrefs::FileName;
    // The name must be free before a directory can take it. A file that does not exist is no error
    // here.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // every write of the preferences now fails
    engine::PlayerPrefs::SetInt("Haptics", 0);
    world.Step();
    EXPECT_EQ(notice->GetText(), "Progress is not saved: its folder cannot be written.");

    // Removes the directory, which works only while it is empty. The notice clears after the next
    // write.
    std::filesystem::remove(file);
    engine::PlayerPrefs::SetInt("Haptics", 1);
    world.Step();
    engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(notice->GetText(), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, SaveNoticeTest,
                         testing::Values(Place{"HomeScene", "Canvas/TitlePanel/SaveNotice"},
                                         Place{"level1", "Canvas/GameMenu/StatusPanel/SaveNotice"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
