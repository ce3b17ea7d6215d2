#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LeaderboardEntry;
class UIAchievement;

// The desktop-store panel: the whole panel and its four tabs (general and freestyle
// leaderboards, game statistics, achievements). Behind the tabs it holds the scene's row
// templates, the lists' containers, the statistics labels and the achievements' icons; no
// operation creates, fills or reads them, so each tab shows what the scene holds.
// The tab buttons send "ShowGeneralLeaderboard", "ShowFreestyleLeaderboard", "ShowGameStats"
// and "ShowAchievements"; "ShowPanel" and "HidePanel" open and close it.
class UISteam final : public engine::Component {
public:
    engine::CanvasGroup* SteamPanel() const { return _steamPanel.Get(); }
    engine::CanvasGroup* GeneralPanel() const { return _generalPanel.Get(); }
    engine::CanvasGroup* FreestylePanel() const { return _freestylePanel.Get(); }
    engine::CanvasGroup* GameStatsPanel() const { return _gameStatsPanel.Get(); }
    engine::CanvasGroup* AchievementsPanel() const { return _achievementsPanel.Get(); }

    LeaderboardEntry* LeaderboardEntryTemplate() const { return _leaderboardEntryTemplate.Get(); }
    UIAchievement* AchievementTemplate() const { return _achievementTemplate.Get(); }
    engine::RectTransform* GeneralLeaderboardContainer() const { return _generalLeaderboardContainer.Get(); }
    engine::RectTransform* FreestyleLeaderboardContainer() const { return _freestyleLeaderboardContainer.Get(); }
    engine::RectTransform* AchievementsContainer() const { return _achievementsContainer.Get(); }
    engine::Text* PlayerNameText() const { return _playerNameText.Get(); }
    // The player's and everyone's figures, statistic by statistic in the same order.
    std::span<const engine::Ref<engine::Text>> PlayerStatisticsTexts() const { return _playerStatisticsTexts; }
    std::span<const engine::Ref<engine::Text>> GlobalStatisticsTexts() const { return _globalStatisticsTexts; }
    // One icon per achievement, in the achievements' order.
    std::span<engine::Sprite* const> AchievedIcons() const { return _achievedIcons; }
    std::span<engine::Sprite* const> NotAchievedIcons() const { return _notAchievedIcons; }

    void ShowPanel();
    void HidePanel();
    void ShowGeneralLeaderboard();
    void ShowFreestyleLeaderboard();
    void ShowGameStats();
    void ShowAchievements();

    bool OnMessage(std::string_view message) override;
    void Describe(engine::Fields& f) override;

private:
    void ShowTab(engine::CanvasGroup* tab);

    engine::Ref<engine::CanvasGroup> _steamPanel;
    engine::Ref<engine::CanvasGroup> _generalPanel;
    engine::Ref<engine::CanvasGroup> _freestylePanel;
    engine::Ref<engine::CanvasGroup> _gameStatsPanel;
    engine::Ref<engine::CanvasGroup> _achievementsPanel;
    engine::Ref<LeaderboardEntry> _leaderboardEntryTemplate;
    engine::Ref<UIAchievement> _achievementTemplate;
    engine::Ref<engine::RectTransform> _generalLeaderboardContainer;
    engine::Ref<engine::RectTransform> _freestyleLeaderboardContainer;
    engine::Ref<engine::RectTransform> _achievementsContainer;
    engine::Ref<engine::Text> _playerNameText;
    std::vector<engine::Ref<engine::Text>> _playerStatisticsTexts;
    std::vector<engine::Ref<engine::Text>> _globalStatisticsTexts;
    std::vector<engine::Sprite*> _achievedIcons;     // sprites are resources: they live for the whole run
    std::vector<engine::Sprite*> _notAchievedIcons;
};

}  // namespace game
