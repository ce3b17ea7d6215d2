#include "home/Home.h"

// Settings and about tabs, links, games-service sign-in and dialog: to be filled in.

namespace game {

std::span<const MessageBinding<Home>> Home::SettingsMessages() { return {}; }

void Home::ShowSettingsPanel() {}
void Home::OnSettingsSoundChanged(float) {}
void Home::OnSettingsHapticsChanged(bool) {}
void Home::OnSettingsResetProgressClicked() {}
void Home::ProcessGooglePlayGamesAuthentication(engine::SignInStatus) {}
void Home::OnPlayGamesDialogShow() {}
void Home::OnPlayGamesDialogHide() {}
void Home::OnPlayGamesDialogAchievementsButtonClicked() {}
void Home::OnPlayGamesDialogLeaderboardsButtonClicked() {}
void Home::OnPlayGamesDialogCancelButtonClicked() {}

}  // namespace game
