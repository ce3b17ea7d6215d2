/*
 * Loads the home scene and checks the store panel's serialized references against the live objects
 * they point to. The first test walks from the row templates to the lists, labels and icons and
 * asks that each sits where the panel expects it; the second presses the tab buttons and asks that
 * the lists stay empty. Both get the panel by its object name from a scene fixture of their own,
 * so neither depends on what the other left behind.
 */
#include "home/GameStats.h"
#include "home/HomeSceneFixture.h"
#include "home/LeaderboardEntry.h"
#include "home/UIAchievement.h"
#include "home/UISteam.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Sprite.h"
#include "services/GameAchievements.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The store panel holds its rows as the scene sets them: two row templates, three lists, the
// statistics labels and the achievements' icons, and nothing fills them.
namespace game {
namespace {

using test::HomeScene;

// A missing component or tab gives false instead of a crash, because the null tests come before
// either transform is read.
template <class T>
bool Under(const T* component, const engine::CanvasGroup* tab) {
    return component && tab && component->transform().IsChildOf(&tab->transform());
}

TEST(UISteam, TheSceneWiresEveryRowTemplateListLabelAndIcon) {
    HomeScene f;
    const UISteam& steam = f.Widget<UISteam>("SteamPanel");

    const LeaderboardEntry* entry = steam.LeaderboardEntryTemplate();
    ASSERT_NE(entry, nullptr);
    for (const auto& label : {entry->playerRank, entry->playerName, entry->playerScore})
        EXPECT_TRUE(label && label->transform().IsChildOf(&entry->transform())) << "a leaderboard row's own label";
    const UIAchievement* achievement = steam.AchievementTemplate();
    ASSERT_NE(achievement, nullptr);
    EXPECT_TRUE(achievement->achievementName && achievement->achievementName->transform().IsChildOf(&achievement->transform()));
    EXPECT_TRUE(achievement->achievementIcon && achievement->achievementIcon->transform().IsChildOf(&achievement->transform()));
    EXPECT_FALSE(entry->gameObject().ActiveInHierarchy()) << "a template is not a row on show";
    EXPECT_FALSE(achievement->gameObject().ActiveInHierarchy());

    // Each list is paired with its own tab, so two lists swapped between tabs fail even though all
    // the pointers are set.
    const std::pair<engine::RectTransform*, engine::CanvasGroup*> lists[] = {
        {steam.GeneralLeaderboardContainer(), steam.GeneralPanel()},
        {steam.FreestyleLeaderboardContainer(), steam.FreestylePanel()},
        {steam.AchievementsContainer(), steam.AchievementsPanel()}};
    for (auto [list, tab] : lists) EXPECT_TRUE(Under(list, tab)) << "each list in its own tab";

    ASSERT_EQ(steam.PlayerStatisticsTexts().size(), steam.GlobalStatisticsTexts().size());
    // The set drops repeated pointers, so a label wired twice lowers the count. With four player
    // and four global labels, 1 + 4 + 4 gives the expected 9.
    std::set<const engine::Text*> labels{steam.PlayerNameText()};
    for (const auto& label : steam.PlayerStatisticsTexts()) labels.insert(label.Get());
    for (const auto& label : steam.GlobalStatisticsTexts()) labels.insert(label.Get());
    EXPECT_EQ(labels.size(), 9u) << "nine labels of their own";
    for (const engine::Text* label : labels) EXPECT_TRUE(Under(label, steam.GameStatsPanel())) << "on the statistics tab";
    EXPECT_NE(steam.GameStatsPanel()->GetComponent<GameStats>(), nullptr);

    // The expected count comes from the achievements themselves, so adding one requires an icon in
    // both lists.
    const size_t achievements = GameAchievements::Instance()->AchievementsDict().size();
    for (auto icons : {steam.AchievedIcons(), steam.NotAchievedIcons()}) {
        ASSERT_EQ(icons.size(), achievements) << "one icon per achievement";
        for (const engine::Sprite* icon : icons) EXPECT_TRUE(icon && icon->GetTexture()) << "an icon that loads";
    }
    // Indexing both lists up to this count is in range because the size assertions above end the
    // test on a mismatch.
    for (size_t i = 0; i < achievements; ++i)
        EXPECT_NE(steam.AchievedIcons()[i], steam.NotAchievedIcons()[i]) << "achievement " << i + 1 << " looks won";
}

TEST(UISteam, OpeningEveryTabMakesNoRows) {
    HomeScene f;
    UISteam& steam = f.Widget<UISteam>("SteamPanel");
    steam.ShowPanel();
    // The frame stepped after each press gives the panel time to react before the next tab is
    // opened.
    for (const char* tab : {"GeneralButton", "FreestyleButton", "GameStatsButton", "AchievementsButton"}) {
        f.Widget<engine::Button>(tab).Press();
        f.world.Step();
    }
    // The lists are counted only after the last tab, so rows made by an earlier press and left
    // there are caught too.
    for (const engine::RectTransform* list :
         {steam.GeneralLeaderboardContainer(), steam.FreestyleLeaderboardContainer(), steam.AchievementsContainer()})
        EXPECT_EQ(list->transform().ChildCount(), 0) << "no rows are made";
}

}  // namespace
}  // namespace game
