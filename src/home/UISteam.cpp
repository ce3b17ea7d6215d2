/*
 * Turns button messages into changes of the store panel. OnMessage looks the text up in a fixed
 * table and runs the matching operation: two act on the whole panel, the other four go through
 * ShowTab, which hides the other tabs before showing its own. The whole panel and the tabs are
 * switched separately, so closing the panel does not alter which tab is chosen.
 */
#include "home/UISteam.h"

#include "home/LeaderboardEntry.h"
#include "home/MessageTable.h"
#include "home/Panels.h"
#include "home/UIAchievement.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Sprite.h"

#include <array>

namespace game {

void UISteam::Describe(engine::Fields& f) {
    f("_steamPanel", _steamPanel);
    f("_generalPanel", _generalPanel);
    f("_freestylePanel", _freestylePanel);
    f("_gameStatsPanel", _gameStatsPanel);
    f("_achievementsPanel", _achievementsPanel);
    f("_leaderboardEntryTemplate", _leaderboardEntryTemplate);
    f("_achievementTemplate", _achievementTemplate);
    f("_generalLeaderboardContainer", _generalLeaderboardContainer);
    f("_freestyleLeaderboardContainer", _freestyleLeaderboardContainer);
    f("_achievementsContainer", _achievementsContainer);
    f("_playerNameText", _playerNameText);
    f("_playerStatisticsTexts", _playerStatisticsTexts);
    f("_globalStatisticsTexts", _globalStatisticsTexts);
    f("_achievedIcons", _achievedIcons);
    f("_notAchievedIcons", _notAchievedIcons);
}
ENGINE_REGISTER_COMPONENT(UISteam);

// The game:: qualifier is needed: inside the class the plain name finds the member, which takes no
// argument and hides the free function.
void UISteam::ShowPanel() { game::ShowPanel(_steamPanel.Get()); }
void UISteam::HidePanel() { game::HidePanel(_steamPanel.Get()); }
void UISteam::ShowGeneralLeaderboard() { ShowTab(_generalPanel.Get()); }
void UISteam::ShowFreestyleLeaderboard() { ShowTab(_freestylePanel.Get()); }
void UISteam::ShowGameStats() { ShowTab(_gameStatsPanel.Get()); }
void UISteam::ShowAchievements() { ShowTab(_achievementsPanel.Get()); }

void UISteam::ShowTab(engine::CanvasGroup* tab) {
    // The chosen tab is skipped, not hidden and shown again. If its reference is empty, the other
    // tabs are still hidden.
    for (engine::CanvasGroup* each : {_generalPanel.Get(), _freestylePanel.Get(), _gameStatsPanel.Get(),
                                      _achievementsPanel.Get()})
        if (each != tab) game::HidePanel(each);
    game::ShowPanel(tab);
}

bool UISteam::OnMessage(std::string_view message) {
    static constexpr std::array<MessageBinding<UISteam>, 6> Operations{{
        {"ShowPanel", &UISteam::ShowPanel},
        {"HidePanel", &UISteam::HidePanel},
        {"ShowGeneralLeaderboard", &UISteam::ShowGeneralLeaderboard},
        {"ShowFreestyleLeaderboard", &UISteam::ShowFreestyleLeaderboard},
        {"ShowGameStats", &UISteam::ShowGameStats},
        {"ShowAchievements", &UISteam::ShowAchievements},
    }};
    // The match is exact, including case; text outside the table runs nothing and gives false.
    return RunBoundMessage<UISteam>(*this, message, {Operations});
}

}  // namespace game
