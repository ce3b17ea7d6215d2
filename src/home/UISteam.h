#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace engine {
class CanvasGroup;
}

namespace game {

// The desktop-store panel: the whole panel and its four tabs (general and freestyle
// leaderboards, game statistics, achievements). Its rows are whatever the scene holds.
// The tab buttons send "ShowGeneralLeaderboard", "ShowFreestyleLeaderboard", "ShowGameStats"
// and "ShowAchievements"; "ShowPanel" and "HidePanel" open and close it.
class UISteam final : public engine::Component {
public:
    engine::CanvasGroup* SteamPanel() const { return _steamPanel.Get(); }
    engine::CanvasGroup* GeneralPanel() const { return _generalPanel.Get(); }
    engine::CanvasGroup* FreestylePanel() const { return _freestylePanel.Get(); }
    engine::CanvasGroup* GameStatsPanel() const { return _gameStatsPanel.Get(); }
    engine::CanvasGroup* AchievementsPanel() const { return _achievementsPanel.Get(); }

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
};

}  // namespace game
