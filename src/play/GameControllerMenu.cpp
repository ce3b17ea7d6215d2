// The in-game menu side of the level controller: opening and closing, the tabs, the status
// tab, the navigation help and the collisions switch.
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"
#include "platform/physics/Physics2D.h"
#include "play/GameMenu.h"
#include "play/GamepadOverlay.h"
#include "play/Tutorial.h"
#include "player/Player.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "services/Strings.h"
#include "ui/PanelVisibility.h"
#include "ui/UIDialog.h"
#include "ui/VolumeAnimator.h"


namespace game {

namespace {
constexpr float MenuDimSeconds = 0.5f;
constexpr float MenuBrightenSeconds = 1;
}  // namespace

// A missing menu or canvas group counts as closed, and any non-zero alpha counts as open, so a
// half-faded menu is closed by the next press of the menu button.
bool GameController::GameMenuOpen() const {
    engine::CanvasGroup* group = _gameMenu ? _gameMenu->GameMenuCanvasGroup() : nullptr;
    return group && group->Alpha() != 0;
}

// Toggles the menu. ShowGameMenu leaves the resume button selected, and this path clears that
// again, so a menu opened by the button starts with nothing highlighted. OnNavigating puts the
// selection back on the first navigation.
void GameController::OnMenuButtonPressed() {
    if (GameMenuOpen()) {
        HideGameMenu();
        return;
    }
    ShowGameMenu();
    _selectionHidden = !GameSettings::IsNavigatingLikeAGamepad();
    ClearSelection();
}

// Puts the game into its menu state, which HideGameMenu undoes. A visible dialog is put aside
// first and remembered, so that it can return when the menu closes.
void GameController::ShowGameMenu() {
    if (UIDialog* dialog = VisibleDialog()) PutDialogAside(*dialog);
    HideGameControls();
    if (_volumeAnimator) _volumeAnimator->DimmScreen(MenuDimSeconds);
    if (_gamepad) _gamepad->SetEnabled(false);
    // The player's input actions are disabled further down, so movement in progress and the run
    // toggle are ended here explicitly.
    _player->StopMoving();
    _player->SetToggleRun(false);
    // Filling and choosing the status tab before the menu group is shown means each opening starts
    // on that tab with fresh figures.
    OnStatusButtonPressed();
    if (engine::CanvasGroup* group = _gameMenu ? _gameMenu->GameMenuCanvasGroup() : nullptr) SetPanelShown(*group, true);
    _inputActions->Player().Disable();
    _inputActions->UI().Navigate().Enable();
    Select(_resumeButton ? &_resumeButton->gameObject() : nullptr);
}

// The dialog the menu put aside comes back with the input it needs.
void GameController::HideGameMenu() {
    ShowGameControls();
    // A dead player keeps the dark screen, because the dimming then also belongs to the death
    // sequence in OnLifesNumberChanged.
    if (_volumeAnimator && _player->IsAlive()) _volumeAnimator->BrightenScreen(MenuBrightenSeconds);
    if (_gamepad) _gamepad->SetEnabled(true);
    if (engine::CanvasGroup* group = _gameMenu ? _gameMenu->GameMenuCanvasGroup() : nullptr) SetPanelShown(*group, false);
    ClearSelection();
    BringBackDialogUnderMenu();
    // Looked up after the put-aside dialog has been restored. If a dialog is showing, the controls
    // shown above are hidden again and the early return keeps the player's actions disabled,
    // leaving input to OpenDialogInput.
    if (UIDialog* dialog = VisibleDialog()) {
        HideGameControls();
        OpenDialogInput(*dialog);
        return;
    }
    _inputActions->UI().Navigate().Disable();
    _inputActions->Player().Enable();
}

// Hides the dialog through its canvas group only and keeps a reference in _dialogUnderMenu, which
// BringBackDialogUnderMenu later consumes.
void GameController::PutDialogAside(UIDialog& dialog) {
    if (auto* group = dialog.GetComponent<engine::CanvasGroup>()) SetPanelShown(*group, false);
    _dialogUnderMenu = &dialog;
    // A dialog that took the selection as it opened gives it to the menu, which is what shows.
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (selected && selected->transform().IsChildOf(&dialog.transform()))
        Select(_resumeButton ? &_resumeButton->gameObject() : nullptr);
}

// Clears the reference as it takes it, so a dialog is brought back once. With nothing put aside it
// does nothing.
void GameController::BringBackDialogUnderMenu() {
    UIDialog* dialog = _dialogUnderMenu.Get();
    _dialogUnderMenu = nullptr;
    if (auto* group = dialog ? dialog->GetComponent<engine::CanvasGroup>() : nullptr) SetPanelShown(*group, true);
}

// Shows the given tab and hides the other two, skipping panels that are not set. A null tab hides
// them all.
void GameController::ShowTab(engine::CanvasGroup* tab) {
    for (engine::CanvasGroup* each : {_statusPanel.Get(), _controlsPanel.Get(), _settingsPanel.Get()})
        if (each) SetPanelShown(*each, each == tab);
}

void GameController::OnStatusButtonPressed() {
    FillStatusTab();
    ShowTab(_statusPanel.Get());
}

void GameController::OnControlsButtonPressed() {
    if (_gameMenu) _gameMenu->PrepareControls();
    ShowTab(_controlsPanel.Get());
}

void GameController::OnSettingsButtonPressed() {
    if (_gameMenu) _gameMenu->PrepareSettings(_gameMode == GameMode::TwoPlayers);
    ShowTab(_settingsPanel.Get());
}

void GameController::OnResumeButtonPressed() { ClearSelection(); }

// The tutorial text wins over every game mode, and practice wins over freestyle. Only OnePlayer
// leaves the switch to reach the checks and the objective count below.
std::string GameController::GoalsText() const {
    if (Tutorial::IsTutorialEnabled()) return StringsEntry("goals_tutorial");
    switch (_gameMode) {
        case GameMode::Multiplayer: return StringsEntry("goals_multiplayer");
        case GameMode::TwoPlayers: return StringsEntry("goals_two_players");
        case GameMode::OnePlayer: break;
        default: return "";
    }
    if (_player->Practice()) return StringsEntry("goals_practice");
    if (_player->Freestyle()) return StringsEntry("goals_freestyle");
    const bool advanced = _player->Advanced();
    int counted = 0, completed = 0;
    for (const auto& objective : _gameObjectives) {
        // Only objectives of the player's own set are counted: with five beginner objectives, two
        // of them completed, a beginner gets completed = 2 and counted = 5, whatever the advanced
        // ones say.
        if (!(advanced ? objective->Advanced() : objective->Beginner())) continue;
        ++counted;
        if (objective->Completed()) ++completed;
    }
    return StringsEntry("goals_play") + "\n" + engine::Format(StringsEntry("completed"), completed, counted);
}

void GameController::FillStatusTab() {
    if (_statusGoalsText) _statusGoalsText->SetText(GoalsText());
    const GameSettings& settings = *GameSettings::Instance();
    if (_statusPlayerLevelText) _statusPlayerLevelText->SetText(engine::Format("{0}", settings.PlayerLevel()));
    auto* background = _statusExperienceBarBackground ? _statusExperienceBarBackground->GetComponent<engine::RectTransform>() : nullptr;
    auto* foreground = _statusExperienceBarForeground ? _statusExperienceBarForeground->GetComponent<engine::RectTransform>() : nullptr;
    // The fill is measured against the background less 2 units of width: a background 202 wide at
    // 50 percent gives (202 - 2) * 50 / 100 = 100.
    if (background && foreground)
        foreground->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                              (background->Rect().width - 2) * settings.GetPxperiencePercent() / 100);
    if (_statusBestScoreText)
        _statusBestScoreText->SetText(engine::Format("{0}", _level->GetScoreForLevel(_level->LevelNumber())));
}

// Puts a gamepad's first navigation onto the open menu or get-ready dialog.
void GameController::OnNavigating() {
    engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system this is true as well, but Select then has no effect.
    const bool nothingSelected = !events || !events->CurrentSelectedGameObject();
    engine::CanvasGroup* menu = _gameMenu ? _gameMenu->GameMenuCanvasGroup() : nullptr;
    _selectionHidden = !GameSettings::IsNavigatingLikeAGamepad();  // a navigation key shows it from now on
    if (_selectionHidden) {
        engine::Log::Info("Navigating: selection hidden, nothing selected");
        ClearSelection();
    } else if (menu && menu->Alpha() == 1 && nothingSelected) {
        // Unlike GameMenuOpen, this wants an alpha of exactly 1, so a menu that is still fading
        // gets no selection. An existing selection is left alone, which lets navigation move on
        // from it.
        engine::Log::Info("Navigating: menu open, resume button selected");
        Select(_resumeButton ? &_resumeButton->gameObject() : nullptr);
    } else if (_getReadyDialog && _getReadyDialog->IsVisible() && nothingSelected) {
        engine::Log::Info("Navigating: get-ready dialog open, its upper button selected");
        engine::Button* upper = _getReadyDialog->UpperButton();
        Select(upper ? &upper->gameObject() : nullptr);
    }
}

// Stores the choice and applies it to the physics layers at once, so it takes effect in the
// running level.
void GameController::OnSettingsCollisionsChanged(bool value) {
    GameSettings::Instance()->SetCollisionsEnabled(value);
    SetPlayersColiideWithEachOther(value);
}

// The physics call takes whether to ignore the pair, hence the negation: collide = true passes
// ignore = false.
void GameController::SetPlayersColiideWithEachOther(bool collide) {
    engine::Physics2D::IgnoreLayerCollision(engine::Layers::NameToLayer("Player"), engine::Layers::NameToLayer("Player2"),
                                            !collide);
}

void GameController::ClearSelection() { Select(nullptr); }

// Null clears the selection, which is how ClearSelection works. Without a current event system
// nothing happens.
void GameController::Select(engine::GameObject* object) {
    if (auto* events = engine::EventSystem::Current()) events->SetSelectedGameObject(object);
}

}  // namespace game
