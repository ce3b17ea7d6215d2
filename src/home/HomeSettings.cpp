// Home: the settings and about tabs, the link buttons, the games-service sign-in and its dialog.
#include "home/Home.h"

#include "home/HomeLinks.h"
#include "home/Panels.h"
#include "platform/android/AndroidBridge.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/games/GamesService.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/GameAchievements.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "services/SoundManager.h"
#include "ui/Checkbox.h"
#include "ui/UIDialog.h"
#include "ui/UISlider.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {

// In the app that handles the link when there is one, else as a web address.
void OpenLink(const HomeLinks::Link& link) {
    bool opened = false;
    try {
        opened = engine::AndroidBridge::Current().StartViewIntent(link.appLink);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Opening a link in its app failed: ") + error.what());
    }
    if (!opened) engine::Application::OpenURL(link.webAddress);
}

// The player level follows the achieved backflip achievements, and never drops: a level
// earned by play whose achievement did not reach the service is kept.
void TakePlayerLevelFromAchievements() {
    GameAchievements::Instance()->LoadAchievements([](bool loaded) {
        if (!loaded) return;
        const auto& achievements = GameAchievements::Instance()->AchievementsDict();
        const auto backflips = std::count_if(achievements.begin(), achievements.end(), [](const auto& entry) {
            return entry.second.isAchieved && entry.second.isBackflip;
        });
        GameSettings& settings = *GameSettings::Instance();
        settings.SetPlayerLevel(std::max(settings.PlayerLevel(), static_cast<int>(backflips)));
    });
}

// The service's own sign-in screen. Its result touches only the persistent services, so
// it may arrive after the home scene is gone.
void SignInManually() {
    engine::GamesService::Client().ManuallyAuthenticate([](engine::SignInStatus status) {
        if (status == engine::SignInStatus::Success) TakePlayerLevelFromAchievements();
    });
}

}  // namespace

std::span<const MessageBinding<Home>> Home::SettingsMessages() {
    static constexpr MessageBinding<Home> Messages[] = {
        {"OnSettingsClicked", &Home::OnSettingsClicked},     {"ShowResetProgressDialog", &Home::ShowResetProgressDialog},
        {"OnAboutClicked", &Home::OnAboutClicked},           {"OnBuyClicked", &Home::OnBuyClicked},
        {"OnReviewClicked", &Home::OnReviewClicked},         {"OnDiscordClicked", &Home::OnDiscordClicked},
        {"OnFacebookClicked", &Home::OnFacebookClicked},     {"OnInstagreamClicked", &Home::OnInstagreamClicked},
        {"OnTwitchClicked", &Home::OnTwitchClicked},         {"OnYouTubeClicked", &Home::OnYouTubeClicked},
        {"OnSocialClicked", &Home::OnSocialClicked},
    };
    return Messages;
}

void Home::OnSettingsClicked() {
    ShowSettingsPanel();
    HideCharacterPanel();
    HideAboutPanel();
    MoveCameraToDefault();
}

void Home::ShowSettingsPanel() {
    if (_soundSlider) _soundSlider->SetValue(engine::PlayerPrefs::GetFloat(SoundManager::SoundVolumeKey, 1));
    if (_hapticsCheckbox) _hapticsCheckbox->SetIsOn(GameSettings::Instance()->HapticsEnabled());
    ShowPanel(_settingsPanel.Get());
}

// Each key pressed on the selected slider reports its value; an unchanged one is not written again.
void Home::OnSettingsSoundChanged(float value) {
    const char* key = SoundManager::SoundVolumeKey;
    if (!engine::PlayerPrefs::HasKey(key) || engine::PlayerPrefs::GetFloat(key, value) != value)
        engine::PlayerPrefs::SetFloat(key, value);
}

void Home::OnSettingsHapticsChanged(bool value) { GameSettings::Instance()->SetHapticsEnabled(value); }

void Home::ShowResetProgressDialog() {
    if (!_resetProgressDialog) return;
    _resetProgressDialog->Show();
    // A pad or the keyboard answers it too: the harmless answer comes first.
    engine::Button* cancel = _resetProgressDialog->BottomButton();
    if (!SelectionHidden() && cancel) engine::EventSystem::Current()->SetSelectedGameObject(&cancel->gameObject());
}

// The dialog gives the selection back to the control that opened it; only when it had none to
// give (nothing was selected as it showed) does the menu's first control take it.
void Home::OnResetProgressDialogHide() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    const auto* selectable = selected ? selected->GetComponent<engine::Selectable>() : nullptr;
    if (!selectable || !selectable->IsNavigationTarget()) OnNavigating(true);
}

void Home::OnSettingsResetProgressClicked() {
    Level::Instance()->ResetProgress();
    if (_resetProgressDialog) _resetProgressDialog->Hide();
}

void Home::OnAboutClicked() {
    ShowAboutPanel();
    HideSettingsPanel();
    HideCharacterPanel();
    MoveCameraToDefault();
}

void Home::OnBuyClicked() { OpenLink(HomeLinks::FullEdition); }

void Home::OnReviewClicked() {
    MoveCameraToDefault();
    OpenLink(HomeLinks::DemoEdition);
}

void Home::OnDiscordClicked() { OpenLink(HomeLinks::Chat); }
void Home::OnFacebookClicked() { OpenLink(HomeLinks::SocialProfile); }
void Home::OnInstagreamClicked() { OpenLink(HomeLinks::Photos); }
void Home::OnTwitchClicked() { OpenLink(HomeLinks::Stream); }
void Home::OnYouTubeClicked() { OpenLink(HomeLinks::Video); }

// The result of the automatic sign-in at start (delivered only while this scene lives). A
// failed one is followed by one manual attempt; a failed manual attempt asks nothing more.
void Home::ProcessGooglePlayGamesAuthentication(engine::SignInStatus status) {
    if (status == engine::SignInStatus::Success) return TakePlayerLevelFromAchievements();
    if (std::exchange(_manualSignInTried, true)) return;
    SignInManually();
}

void Home::OnSocialClicked() {
    if (engine::GamesService::Client().IsAuthenticated()) {
        if (_playGamesDialog) _playGamesDialog->Show();
        return;
    }
    SignInManually();
}

// The dialog stands in for the panel the games-service button was pressed on (the title or
// the home menu), which comes back when it hides.
void Home::OnPlayGamesDialogShow() {
    if (IsPanelOpen(_titlePanel.Get())) {
        _panelUnderPlayGamesDialog = _titlePanel;
        HideTitlePanel();
    } else if (IsPanelOpen(_homeMenu.Get())) {
        _panelUnderPlayGamesDialog = _homeMenu;
        HidePanel(_homeMenu.Get());
    }
    OnNavigating(true);
}

void Home::OnPlayGamesDialogHide() {
    engine::CanvasGroup* under = _panelUnderPlayGamesDialog.Get();
    _panelUnderPlayGamesDialog = nullptr;
    if (under && under == _titlePanel.Get()) ShowTitlePanel();
    else if (under) ShowPanel(under);
    OnNavigating(true);
}

void Home::OnPlayGamesDialogAchievementsButtonClicked() { engine::GamesService::Client().ShowAchievementsUI(); }
void Home::OnPlayGamesDialogLeaderboardsButtonClicked() { engine::GamesService::Client().ShowLeaderboardUI(); }

void Home::OnPlayGamesDialogCancelButtonClicked() {
    if (_playGamesDialog) _playGamesDialog->Hide();
}

}  // namespace game
