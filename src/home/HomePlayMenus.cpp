/*
 * Drives the way from the title's play button to a running course. Message names are bound to
 * handlers, which record the game mode in the shared Level service and swap panels. Showing a
 * player-count panel re-reads the unlock state from Level, so its buttons match current progress.
 * Choosing a launchable course goes through LaunchLevel to the LoadLevelAsync routine, while
 * StartGame reaches that routine directly. Both turn the loading text on first, and the routine
 * turns it off again if the load is refused.
 */
#include "home/Home.h"

#include "home/Panels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "services/Level.h"
#include "ui/UIDialog.h"

#include <array>

namespace game {

namespace {
constexpr float PlayButtonAnimation = 1.0f;
constexpr float LockedLabelAlpha = 0.5f;
}  // namespace

std::span<const MessageBinding<Home>> Home::PlayMenuMessages() {
    // Static storage keeps the table alive after the return, which the returned span depends on.
    static constexpr std::array<MessageBinding<Home>, 14> Bindings{{
        {"OnPlayButtonClicked", &Home::OnPlayButtonClicked},
        {"PlayMenuOnePlayerClicked", &Home::PlayMenuOnePlayerClicked},
        {"PlayMenuTwoPlayersClicked", &Home::PlayMenuTwoPlayersClicked},
        {"OnOnePlayerInfoClicked", &Home::OnOnePlayerInfoClicked},
        {"OnTwoPlayersInfoClicked", &Home::OnTwoPlayersInfoClicked},
        {"OnPlayMenuBackClicked", &Home::OnPlayMenuBackClicked},
        {"OnOnePlayerLevel0Clicked", &Home::OnOnePlayerLevel0Clicked},
        {"OnOnePlayerLevel1Clicked", &Home::OnOnePlayerLevel1Clicked},
        {"OnOnePlayerLevel2Clicked", &Home::OnOnePlayerLevel2Clicked},
        {"OnOnePlayerLevel3Clicked", &Home::OnOnePlayerLevel3Clicked},
        {"OnOnePlayerLevel4Clicked", &Home::OnOnePlayerLevel4Clicked},
        {"OnOnePlayerLevel5Clicked", &Home::OnOnePlayerLevel5Clicked},
        {"OnOnePlayerLevel6Clicked", &Home::OnOnePlayerLevel6Clicked},
        {"StartGame", &Home::StartGame},
    }};
    return Bindings;
}

void Home::OnPlayButtonClicked() {
    engine::Log::Info("Play button clicked");
    // Recorded at the click, ahead of the panel swap in the callback; the player tabs overwrite it
    // later.
    Level::Instance()->SetGameMode(GameMode::OnePlayer);
    // The play button's press animation runs meanwhile.
    StartTransition([this] {
        HideTitlePanel();
        ShowPlayPanel();
    }, PlayButtonAnimation);
}

void Home::PlayMenuOnePlayerClicked() {
    Level::Instance()->SetGameMode(GameMode::OnePlayer);
    ShowOnePlayerPanel();
    HideTwoPlayersPanel();
}

void Home::PlayMenuTwoPlayersClicked() {
    Level::Instance()->SetGameMode(GameMode::TwoPlayers);
    ShowTwoPlayersPanel();
    HideOnePlayerPanel();
}

// Element k of the level buttons and labels is course k + 1.
void Home::ShowOnePlayerPanel() {
    ShowPanel(_onePlayerPanel.Get());
    const Level* level = Level::Instance();
    for (size_t k = 0; k < _onePlayerLevelButtons.size(); ++k) {
        const int course = static_cast<int>(k) + 1;
        const bool unlocked = level->IsLevelUnlocked(course);
        // An empty slot is skipped, but its label below is still updated.
        if (auto& button = _onePlayerLevelButtons[k]) button->SetInteractable(unlocked);
        // The label list may be shorter than the button list or have gaps; the button's lock is
        // already set by this point, so only the label work is skipped.
        if (k >= _onePlayerScoreLabels.size() || !_onePlayerScoreLabels[k]) continue;
        engine::Text& label = *_onePlayerScoreLabels[k];
        label.SetText(level->GetStarsStringForLevel(course));
        engine::Color color = label.Color();
        // Only alpha changes, so the label keeps its own tint: 1.0 when unlocked, 0.5 when locked.
        color.a = unlocked ? 1.0f : LockedLabelAlpha;
        label.SetColor(color);
    }
}

void Home::ShowTwoPlayersPanel() {
    ShowPanel(_twoPlayersPanel.Get());
    const Level* level = Level::Instance();
    // Locks depend on the course number alone, so course 3 (k = 2) is open here exactly when it is
    // open for one player.
    for (size_t k = 0; k < _twoPlayersLevelButtons.size(); ++k)
        if (auto& button = _twoPlayersLevelButtons[k]) button->SetInteractable(level->IsLevelUnlocked(static_cast<int>(k) + 1));
}

void Home::HideOnePlayerPanel() { HidePanel(_onePlayerPanel.Get()); }
void Home::HideTwoPlayersPanel() { HidePanel(_twoPlayersPanel.Get()); }

void Home::OnOnePlayerInfoClicked() {
    if (_onePlayerInfoDialog) _onePlayerInfoDialog->Show();
}

void Home::OnTwoPlayersInfoClicked() {
    if (_twoPlayersInfoDialog) _twoPlayersInfoDialog->Show();
}

void Home::OnPlayMenuBackClicked() {
    HidePlayPanel();
    ShowTitlePanel();
}

void Home::OnOnePlayerLevel0Clicked() { LaunchLevel("level0"); }
void Home::OnOnePlayerLevel1Clicked() { LaunchLevel("level1"); }

// Shows a dialog instead of launching, so the play panel and Level stay as they are.
void Home::OnOnePlayerLevel2Clicked() {
    if (_demoInfoDialog) _demoInfoDialog->Show();
}

// Courses this edition does not have.
void Home::OnOnePlayerLevel3Clicked() {}
void Home::OnOnePlayerLevel4Clicked() {}
void Home::OnOnePlayerLevel5Clicked() {}
void Home::OnOnePlayerLevel6Clicked() {}

// The mode stays as the play button or a tab recorded it.
void Home::LaunchLevel(const std::string& sceneName) {
    HidePlayPanel();
    if (loadingText) loadingText->gameObject().SetActive(true);
    // Set before the routine starts, and the same for either scene name passed in.
    Level::Instance()->SetLevelNumber(1);
    StartRoutine(LoadLevelAsync(sceneName));
}

void Home::StartGame() {
    if (loadingText) loadingText->gameObject().SetActive(true);
    if (auto* playButton = engine::GameObject::Find("PlayButton")) playButton->SetActive(false);
    // Straight into the first course: one player, whatever an earlier visit chose.
    Level::Instance()->SetGameMode(GameMode::OnePlayer);
    StartRoutine(LoadLevelAsync("level1"));
}

// The name is taken by value so the coroutine owns its copy; the string LaunchLevel refers to is a
// temporary that ends with the click handler.
engine::Routine Home::LoadLevelAsync(std::string sceneName) {
    // Raised before the load is requested and lowered only on refusal; after a successful request
    // it stays set.
    _launching = true;
    if (!engine::SceneManager::LoadSceneAsync(sceneName)) {
        // Logged by the scene manager; the player is back on the title rather than stranded.
        _launching = false;
        if (loadingText) loadingText->gameObject().SetActive(false);
        ShowTitlePanel();
        co_return;
    }
    co_await engine::NextFrame{};
}

}  // namespace game
