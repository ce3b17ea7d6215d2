// The start-up dialogs of the level controller, their buttons and what each choice sets.
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/l10n/Format.h"
#include "play/FreestyleTimer.h"
#include "play/Tutorial.h"
#include "player/Player.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "services/Strings.h"
#include "ui/UIDialog.h"

#include <string_view>

namespace game {

// Subscribes this controller to the dialogs that the current mode and level can open. A null
// handler leaves that event alone, and a dialog the scene lacks is skipped, so one helper covers
// each combination. The last three arguments follow the buttons from top to bottom; DefaultButton
// relies on that placing.
void GameController::WireDialogs() {
    using C = GameController;
    auto wire = [this](UIDialog* dialog, void (C::*show)(), void (C::*hide)(), void (C::*upper)(), void (C::*middle)(),
                       void (C::*bottom)()) {
        if (!dialog) return;
        if (show) dialog->OnDialogShow.Add(this, show);
        if (hide) dialog->OnDialogHide.Add(this, hide);
        if (upper) dialog->OnUpperButtonPressed.Add(this, upper);
        if (middle) dialog->OnMiddleButtonPressed.Add(this, middle);
        if (bottom) dialog->OnBottomButtonPressed.Add(this, bottom);
    };
    if (_gameMode == GameMode::Multiplayer) return;
    // Level 0 is tested before the mode, so a two-player sandbox gets the sandbox dialog too, the
    // same choice ShowFirstDialog makes.
    if (LevelNumber == 0) {
        wire(_getReadySandboxDialog.Get(), &C::OnGetReadySandboxDialogShow, nullptr, nullptr, nullptr,
             &C::OnGetReadySandboxDialogPlayButtonPressed);
    } else if (_gameMode == GameMode::TwoPlayers) {
        wire(_getReadyTwoPlayersDialog.Get(), &C::OnGetReadyTwoPlayersDialogShow, nullptr, nullptr, nullptr,
             &C::OnGetReadyTwoPlayersDialogPlayButtonPressed);
    } else if (LevelNumber == 1) {
        // The same three choices sit on different buttons here. DefaultButton picks the upper one,
        // so level 1 opens with practice selected, and the levels handled by the next branch open
        // with play selected.
        wire(_getReadyDialog.Get(), &C::OnGetReadyDialogShow, nullptr, &C::OnGetReadyDialogPracticeButtonPressed,
             &C::OnGetReadyDialogPlayButtonPressed, &C::OnGetReadyDialogFreestyleButtonPressed);
    } else {
        wire(_getReadyDialog.Get(), &C::OnGetReadyDialogShow, nullptr, &C::OnGetReadyDialogPlayButtonPressed,
             &C::OnGetReadyDialogFreestyleButtonPressed, &C::OnGetReadyDialogPracticeButtonPressed);
    }
    // Two-player games need no more than their first dialog; the difficulty, results and tutorial
    // dialogs belong to one-player play.
    if (_gameMode != GameMode::OnePlayer) return;
    wire(_difficultyDialog.Get(), &C::OnDifficultyDialogShow, &C::OnDifficultyDialogHide, nullptr,
         &C::OnDifficultyDialogBeginnerButtonPressed, &C::OnDifficultyDialogAdvancedButtonPressed);
    wire(_resultsSuccessDialog.Get(), &C::OnResultsSuccessDialogShow, &C::OnResultsDialogHide, nullptr,
         &C::OnResultsDialogRetryButtonPressed, &C::OnResultsDialogMainMenuButtonPressed);
    // Retry is the upper button here but the middle one on the success dialog. DefaultButton
    // differs in the same way, so both open with retry selected.
    wire(_resultsFailedDialog.Get(), &C::OnResultsFailedDialogShow, &C::OnResultsDialogHide,
         &C::OnResultsDialogRetryButtonPressed, &C::OnResultsFailedDialogPracticeButtonPressed,
         &C::OnResultsDialogMainMenuButtonPressed);
    wire(_tutorialEndDialog.Get(), &C::OnTutorialEndDialogShow, &C::OnTutorialEndDialogHide,
         &C::OnTutorialEndDialogContinueButtonPressed, &C::OnTutorialEndDialogPlayButtonPressed,
         &C::OnTutorialEndDialogPracticeButtonPressed);
}

// The mode's first dialog; without one (Multiplayer) play starts at once.
void GameController::ShowFirstDialog() {
    UIDialog* first = nullptr;
    if (_gameMode == GameMode::OnePlayer) first = LevelNumber == 0 ? _getReadySandboxDialog.Get() : _getReadyDialog.Get();
    if (_gameMode == GameMode::TwoPlayers)
        first = LevelNumber == 0 ? _getReadySandboxDialog.Get() : _getReadyTwoPlayersDialog.Get();
    if (first) first->Show();
}

// The size in the return type must match the list. Entries may be null, so callers have to test
// each one.
std::array<UIDialog*, 7> GameController::Dialogs() const {
    return {_getReadyDialog.Get(),       _difficultyDialog.Get(),         _resultsSuccessDialog.Get(),
            _resultsFailedDialog.Get(),  _tutorialEndDialog.Get(),        _getReadyTwoPlayersDialog.Get(),
            _getReadySandboxDialog.Get()};
}

// Returns the first visible dialog in the order of Dialogs, or null when none is showing.
UIDialog* GameController::VisibleDialog() const {
    for (UIDialog* dialog : Dialogs())
        if (dialog && dialog->IsVisible()) return dialog;
    return nullptr;
}

// The button a dialog selects when it opens.
engine::Button* GameController::DefaultButton(UIDialog& dialog) const {
    if (&dialog == _getReadyTwoPlayersDialog.Get() || &dialog == _getReadySandboxDialog.Get()) return dialog.BottomButton();
    // The middle button is Beginner on the difficulty dialog and retry on the success dialog.
    // Moving a handler in WireDialogs means checking this choice as well.
    if (&dialog == _difficultyDialog.Get() || &dialog == _resultsSuccessDialog.Get()) return dialog.MiddleButton();
    return dialog.UpperButton();
}

// While the in-game menu is open it keeps the screen: a dialog that opens meanwhile waits, put
// aside, until the menu closes (HideGameMenu).
void GameController::OpenDialogInput(UIDialog& dialog) {
    if (GameMenuOpen()) {
        PutDialogAside(dialog);
        return;
    }
    engine::Button* selected = DefaultButton(dialog);
    // The input switch comes before the check for an event system or button, so the play keys are
    // off under a dialog even when nothing can be selected.
    _inputActions->Player().Disable();
    _inputActions->UI().Navigate().Enable();
    auto* events = engine::EventSystem::Current();
    if (!events || !selected) return;
    // With the selection hidden, the first navigation key pressed selects it.
    events->SetFirstSelectedGameObject(&selected->gameObject());
    // Players who steer by pointer see no highlighted button at first; those navigating like a
    // gamepad get the default button selected at once.
    _selectionHidden = !GameSettings::IsNavigatingLikeAGamepad();
    if (!_selectionHidden) events->SetSelectedGameObject(&selected->gameObject());
}

// Undoes the input switch of OpenDialogInput: play actions on, menu navigation off.
void GameController::StartPlayInput() {
    _inputActions->Player().Enable();
    _inputActions->UI().Navigate().Disable();
    // The button that closed the dialog stays selected otherwise, and the play keys would
    // move from it to the on-screen buttons and press them.
    ClearSelection();
}

void GameController::StartPlay() {
    ShowGameControls();
    StartPlayInput();
}

// The three bare booleans are practice, freestyle and advanced, in that order. For example (true,
// false, true) is practice with the advanced flag, and (false, false, false) is the scored
// beginner game.
void GameController::SetFlags(Player& player, bool practice, bool freestyle, bool advanced) {
    player.SetPractice(practice);
    player.SetFreestyle(freestyle);
    player.SetAdvanced(advanced);
}

void GameController::ZeroLookAhead() {
    _cameraOffsetXRatio = 0;
    _cameraOffsetYRatio = 0;
}

// The marker is optional. The contact test covers an athlete who already stands at the objective
// when it appears, which then becomes current at once.
void GameController::ShowObjective(GameObjective& objective) {
    if (objective.Marker()) objective.Marker()->SetActive(true);
    if (objective.StartContactingPlayer(_player->gameObject())) objective.SetCurrent(true);
}

// Each objective is reset before its contact test, so being made current applies to the fresh
// state rather than to one about to be reset.
void GameController::PrepareObjectivesForPractice() {
    for (auto& objective : _gameObjectives) {
        objective->ResetWithMarkerHidden(true);
        if (objective->StartContactingPlayer(_player->gameObject())) objective->SetCurrent(true);
    }
}

// Level 1 must have a Tutorial instance, since it is used here without a test; other levels never
// ask for it.
void GameController::DeactivateTutorialOnFirstCourse() {
    if (_level->LevelNumber() == 1) Tutorial::Instance()->gameObject().SetActive(false);
}

void GameController::OnGetReadyDialogShow() {
    HideGameControls();
    OpenDialogInput(*_getReadyDialog);
    // The text is set even when OpenDialogInput has put the dialog aside for the open menu, so it
    // is ready when the dialog returns.
    _getReadyDialog->SetMessage(engine::Format(StringsEntry("one_player_get_ready_message"),
                                               Level::GetLevelName(LevelNumber)));
}

void GameController::OnGetReadyTwoPlayersDialogShow() {
    HideGameControls();
    OpenDialogInput(*_getReadyTwoPlayersDialog);
    _getReadyTwoPlayersDialog->SetMessage(engine::Format(
        StringsEntry("two_players_get_ready_message"), Level::GetLevelName(LevelNumber)));
}

void GameController::OnGetReadySandboxDialogShow() {
    HideGameControls();
    OpenDialogInput(*_getReadySandboxDialog);
}
void GameController::OnDifficultyDialogShow() { OpenDialogInput(*_difficultyDialog); }
// Both difficulty buttons only hide the dialog and leave the start of play input to this hide
// handler.
void GameController::OnDifficultyDialogHide() { StartPlay(); }
void GameController::OnResultsSuccessDialogShow() { OpenDialogInput(*_resultsSuccessDialog); }
void GameController::OnResultsFailedDialogShow() { OpenDialogInput(*_resultsFailedDialog); }
// Only the input is handed back. The results dialogs do not hide the game controls when they open,
// so there is nothing to show again.
void GameController::OnResultsDialogHide() { StartPlayInput(); }
void GameController::OnTutorialEndDialogShow() { OpenDialogInput(*_tutorialEndDialog); }
void GameController::OnTutorialEndDialogHide() { StartPlayInput(); }

// On level 1 this button starts the tutorial, on other levels plain practice. Both set the same
// flags; the objectives and the control layout differ.
void GameController::OnGetReadyDialogPracticeButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    _getReadyDialog->Hide();
    if (_level->LevelNumber() == 1) {
        PrepareControlsForOnePlayerTutorial();
        Tutorial* tutorial = Tutorial::Instance();
        tutorial->gameObject().SetActive(true);
        tutorial->SetPlayer(_player.Get());
        for (auto& objective : _gameObjectives) {
            const std::string_view name = objective->gameObject().Name();
            // The tutorial keeps the objectives whose object names end in e1, e2 or e3 and marks
            // the others completed. The letter is part of the test: "Objective1" matches, while
            // "Objective11" ends in "11" and does not. Renaming scene objects can therefore change
            // the tutorial.
            if (name.ends_with("e1") || name.ends_with("e2") || name.ends_with("e3")) {
                ShowObjective(*objective);
            } else {
                objective->SetCompleted(true);
            }
        }
    } else {
        PrepareControlsForOnePlayerPractice();
        PrepareObjectivesForPractice();
    }
    // The get-ready dialogs have no hide handler, so their button handlers must start play
    // themselves.
    StartPlay();
}

// The scored game: out of practice and the tutorial, the play layout, the difficulty to choose.
void GameController::ChooseDifficultyAfter(UIDialog& dialog) {
    // Only practice is cleared here; the difficulty button pressed next sets all three flags.
    _player->SetPractice(false);
    DeactivateTutorialOnFirstCourse();
    PrepareControlsForOnePlayerPlay();
    // Hiding must come before showing. The tutorial end dialog's hide handler turns play input on,
    // and the difficulty dialog's show handler turns it off again; in the other order the athlete
    // could move beneath the open dialog.
    dialog.Hide();
    _difficultyDialog->Show();
}

void GameController::OnGetReadyDialogPlayButtonPressed() {
    ChooseDifficultyAfter(*_getReadyDialog);
}

void GameController::OnGetReadyDialogFreestyleButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, false, true, true);
    // Freestyle has no course to follow, so every objective is marked completed and the athlete's
    // current one is cleared below.
    for (auto& objective : _gameObjectives) objective->SetCompleted(true);
    _getReadyDialog->Hide();
    DeactivateTutorialOnFirstCourse();
    PrepareControlsForOnePlayerFreestyle();
    if (_freestyleTimer) _freestyleTimer->StartTimer();
    ShowGameControls();
    _player->SetObjective(nullptr);
    StartPlayInput();
}

// Two-player games are practice for both athletes, with every objective marked completed.
void GameController::OnGetReadyTwoPlayersDialogPlayButtonPressed() {
    for (auto& objective : _gameObjectives) objective->SetCompleted(true);
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    if (_player2) SetFlags(*_player2, true, false, true);
    PrepareControlsForTwoPlayersPractice();
    _getReadyTwoPlayersDialog->Hide();
    StartPlay();
}

// One dialog serves both sandbox kinds. The presence of a second athlete, not the mode, picks the
// control layout.
void GameController::OnGetReadySandboxDialogPlayButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    if (_player2) {
        _player2->SetAdvanced(true);
        _player2->SetPractice(true);
        PrepareControlsForTwoPlayersPractice();
    } else {
        PrepareControlsForOnePlayerPractice();
    }
    _getReadySandboxDialog->Hide();
    StartPlay();
}

// Keeps the beginner objectives and marks the rest completed. The cleared advanced flag also lets
// a later retry repeat the same split.
void GameController::OnDifficultyDialogBeginnerButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, false, false, false);
    for (auto& objective : _gameObjectives) {
        if (objective->Beginner()) {
            ShowObjective(*objective);
        } else {
            objective->SetCompleted(true);
        }
    }
    _difficultyDialog->Hide();
    ShowGameControls();
}

// Advanced play uses every objective, beginner ones included.
void GameController::OnDifficultyDialogAdvancedButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, false, false, true);
    for (auto& objective : _gameObjectives) ShowObjective(*objective);
    _difficultyDialog->Hide();
    ShowGameControls();
}

// Replays the kind of game just finished. No flags are set here: freestyle and advanced are read
// from the athlete after the restart, so RestartLevel has to leave them as they were.
void GameController::OnResultsDialogRetryButtonPressed() {
    RestartLevel();
    if (_player->Freestyle()) {
        if (_freestyleTimer) _freestyleTimer->StartTimer();
    } else {
        for (auto& objective : _gameObjectives) {
            // An advanced athlete gets every marker back. Otherwise only beginner objectives do,
            // and the others are completed again.
            if (_player->Advanced() || objective->Beginner()) {
                if (objective->Marker()) objective->Marker()->SetActive(true);
            } else {
                objective->SetCompleted(true);
            }
        }
    }
    // Both results dialogs share this handler, so it closes whichever is showing; the hide handler
    // then returns the play input.
    if (_resultsSuccessDialog->IsVisible()) _resultsSuccessDialog->Hide();
    if (_resultsFailedDialog->IsVisible()) _resultsFailedDialog->Hide();
}

// Switches a failed run to practice without restarting the level. The hide handler gives the play
// input back.
void GameController::OnResultsFailedDialogPracticeButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    PrepareObjectivesForPractice();
    PrepareControlsForOnePlayerPractice();
    _player->ResetContinue();
    _resultsFailedDialog->Hide();
}

void GameController::OnResultsDialogMainMenuButtonPressed() { QuitToHomeScene(); }

// Hiding is enough: the hide handler restores play input, while flags, objectives and layout stay
// as the tutorial left them.
void GameController::OnTutorialEndDialogContinueButtonPressed() { _tutorialEndDialog->Hide(); }

// The level is restarted before the difficulty is chosen, so the objectives that choice shows or
// completes are not reset afterwards.
void GameController::OnTutorialEndDialogPlayButtonPressed() {
    RestartLevel();
    ChooseDifficultyAfter(*_tutorialEndDialog);
}

// Unlike the other ways into practice, this one resets the objectives without a contact test, so
// none becomes current here merely because the athlete is standing at it.
void GameController::OnTutorialEndDialogPracticeButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    DeactivateTutorialOnFirstCourse();
    for (auto& objective : _gameObjectives) objective->ResetWithMarkerHidden(true);
    _tutorialEndDialog->Hide();
    PrepareControlsForOnePlayerPractice();
}

}  // namespace game
