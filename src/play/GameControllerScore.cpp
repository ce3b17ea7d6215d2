/*
 * Turns the player's events into scores, results dialogs, camera changes and tutorial progress.
 * Losing the last life records the score, dims the screen and starts slow motion, and the failed
 * results follow when the death music finishes. Completing an objective either wins the course,
 * with a bonus for the lives left, or moves a beginner on to the next objective. A freestyle run
 * ends through its timer or through death instead. Nearly every path branches on game mode,
 * practice, freestyle and the advanced or beginner set, so a change to one rule should be checked
 * against the others.
 */
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Format.h"
#include "platform/render/RigCamera.h"
#include "play/FreestyleTimer.h"
#include "play/Tutorial.h"
#include "player/Player.h"
#include "services/GameAchievements.h"
#include "services/GameLeaderboards.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "services/SoundManager.h"
#include "services/Strings.h"
#include "services/TimeScale.h"
#include "ui/VolumeAnimator.h"
#include "ui/UIDialog.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr float DeathTimeScale = 0.25f;
constexpr float DeathDimSeconds = 3;
constexpr float FullResetBrightenSeconds = 1;

// The count becomes part of the string key, so 2 stars looks up "stars2". Callers leave the line
// out for a negative count.
std::string StarsLine(int stars) { return StringsEntry(engine::Format("stars{0}", stars)); }
}  // namespace

// More than three lives earns no more than three do, and zero or fewer earns nothing.
int GameController::GetScoreBonusForLives(int lives) {
    if (lives >= 3) return 5000;
    if (lives == 2) return 3000;
    if (lives == 1) return 1000;
    return 0;
}

// Does nothing while the follow camera is already active, so callers may use it freely without
// activating it again.
void GameController::BackToFollowCamera(GameObjective* objective) {
    if (!FollowCameraActive()) ActivateFollowCamera(objective);
}

void GameController::OnLifesNumberChanged(int lives) {
    if (_gameMode == GameMode::TwoPlayers) return;
    UpdateLifeBar(lives);
    // An advanced player returns to the follow camera on every change of lives, a beginner only on
    // losing the last one.
    if (lives == 0 || _player->Advanced()) BackToFollowCamera(_player->Objective());
    if (lives == 0) {
        const int score = _player->Score();
        // Practice runs and zero scores are not recorded. Freestyle goes only to its leaderboard,
        // while a course score is also stored for the level. No lives bonus applies here, since no
        // lives are left.
        if (_gameMode == GameMode::OnePlayer && !_player->Practice() && score > 0) {
            if (_player->Freestyle()) {
                GameLeaderboards::Instance()->SubmitFreestyleScore(score, _level->LevelNumber());
            } else {
                _level->SetScoreForLevel(_level->LevelNumber(), score);
                GameLeaderboards::Instance()->SubmitGeneralScore(score, _level->LevelNumber(), _player->Advanced());
            }
        }
        if (_volumeAnimator) _volumeAnimator->DimmScreen(DeathDimSeconds);
        // An ease still running is stopped first, so that two routines never drive the time scale
        // together.
        StopRoutine(_deathSlomoCoroutine);
        _deathSlomoCoroutine = StartRoutine(StartDeathSloMo());
        ZeroLookAhead();
        if (_soundManager) _soundManager->PlayMusicDeathSound();
        return;
    }
    // Full lives are treated as a fresh start, which takes back the dimming and slow motion of a
    // death. Counts between zero and full change neither.
    if (lives >= Player::FullLives) {
        if (_volumeAnimator) _volumeAnimator->BrightenScreen(FullResetBrightenSeconds);
        StopDeathSloMo();
    }
}

// Eases the time scale down to a quarter over real time, the physics step with it.
engine::Routine GameController::StartDeathSloMo() {
    co_await EaseTimeScale(DeathTimeScale);
    // Dropping the handle at the end means it refers to a routine only while the ease is under
    // way.
    _deathSlomoCoroutine = {};
}

// The routine has to stop before the scale is set to 1, or its next step would slow time again. It
// also works when no slow motion is running.
void GameController::StopDeathSloMo() {
    StopRoutine(_deathSlomoCoroutine);
    _deathSlomoCoroutine = {};
    SetTimeScaleWithPhysicsStep(1);
}

void GameController::OnDeathMusicFinished() {
    // A player who is alive again by the time the music ends gets no failed results.
    if (_player->IsDead()) ShowOnePlayerResultsAfterDeath();
}

void GameController::ShowOnePlayerResultsAfterDeath() {
    if (_soundManager) _soundManager->StopMusicDeathCoroutine();
    if (_gameMode != GameMode::OnePlayer) return;
    const int score = _player->Score();
    if (!_player->Freestyle()) {
        const int level = _level->LevelNumber();
        // The last argument is the shortfall: a minimum of 1000 with a score of 700 gives 300. A
        // score of 1200 gives -200, and the dialog then leaves that line out.
        ShowResultsFailedDialog(score, _level->GetStarsForLevelAndScore(level, score),
                                _level->GetMinimumScoreForLevel(level) - score);
        return;
    }
    // The running timer doubles as a guard: it is stopped before the dialog is shown, so a second
    // call shows nothing.
    if (_freestyleTimer && _freestyleTimer->IsRunning()) {
        _freestyleTimer->SetIsRunning(false);
        ShowResultsFailedDialog(score, -1, 0);
    }
}

void GameController::OnAddExperience(int experience) {
    if (experience <= 0 || Tutorial::IsTutorialEnabled() || _gameMode == GameMode::TwoPlayers) return;
    GameSettings* settings = GameSettings::Instance();
    // The level is passed on and achievements are considered only when AddExperience returns true.
    if (!settings->AddExperience(experience)) return;
    const int level = settings->PlayerLevel();
    _player->SetPlayerLevel(level);
    // Level 2 maps to the entry one after AchievementBackflip1 and level 8 to the seventh after
    // it, so those enum values must stay consecutive and in level order.
    if (level >= 2 && level <= 8)
        GameAchievements::Instance()->UnlockAchievement(
            static_cast<GameAchievementId>(static_cast<int>(GameAchievementId::AchievementBackflip1) + level - 1));
}

void GameController::OnLandedWithResult(PlayerResults result) {
    if (result == PlayerResults::LandingPerfect || result == PlayerResults::LandingGood ||
        result == PlayerResults::LandingSlopy)
        GameAchievements::Instance()->UnlockAchievement(GameAchievementId::AchievementBackflip1);
    if (_player->Advanced()) BackToFollowCamera(_player->Objective());
    // A crash is no trick learnt.
    if (!TutorialUnitEnded() || result == PlayerResults::Dead) return;
    const TutorialType type = Tutorial::Instance()->CurrentTutorialType();
    if (type == TutorialType::Backflip || type == TutorialType::FrontFlip || type == TutorialType::Combo)
        Tutorial::Instance()->SetCompletedMessage(type);
}

bool GameController::TutorialUnitEnded() {
    // The enabled check comes first, so the tutorial's state is read only while a tutorial is on.
    return Tutorial::IsTutorialEnabled() && Tutorial::Instance()->CurrentTutorialState() == TutorialState::Ended;
}

void GameController::OnComboTrick() {
    if (!Tutorial::IsTutorialEnabled()) return;
    Tutorial* tutorial = Tutorial::Instance();
    const TutorialType type = tutorial->CurrentTutorialType();
    const int phase = tutorial->CurrentTutorialPhase();
    const Player& p = *_player;
    // The combination must be exact: action with down counts only if up, left and right are all
    // released, and likewise action with right. Holding both down and right matches neither.
    const bool onlyActionAnd = p.ControllerAction() && !p.ControllerUp() && !p.ControllerLeft();
    const bool actionDown = onlyActionAnd && p.ControllerDown() && !p.ControllerRight();
    const bool actionRight = onlyActionAnd && p.ControllerRight() && !p.ControllerDown();
    if ((type == TutorialType::Combo && phase == 2 && actionDown) ||
        (((type == TutorialType::Objective2 && phase == 2) || (type == TutorialType::Objective3 && phase == 3)) &&
         actionRight))
        tutorial->NextPhase();
}

void GameController::OnObjective(GameObjective* objective) {
    // Acts only when there is no objective in the call or on the player. Markers that
    // OnPlayerEnteredObjectiveStart made small then return to normal, except on completed
    // objectives.
    if (objective || _player->Objective()) return;
    for (auto& each : _gameObjectives)
        if (!each->Completed()) each->SetMarkerNormal();
}

void GameController::OnPlayerEnteredObjectiveStart(Player*, GameObjective* objective) {
    for (auto& each : _gameObjectives) {
        if (each.Get() == objective) {
            each->SetMarkerNormal();
        } else {
            each->SetMarkerSmall();
        }
    }
    if (_gameMode != GameMode::OnePlayer || FollowCameraActive()) return;
    // The player's current objective is taken as the one being left. If it is the one just
    // entered, as on a return to the same start, the camera stays as it is.
    GameObjective* previous = _player->Objective();
    if (previous != objective) ActivateFollowCamera(previous);
}

void GameController::OnPlayerCompletedObjective(Player*, GameObjective* objective) {
    BackToFollowCamera(objective);
    const bool advanced = _player->Advanced();
    const auto inSet = [advanced](const GameObjective& o) { return advanced ? o.Advanced() : o.Beginner(); };
    // Objectives outside the player's set count as done, so a beginner can win with advanced ones
    // still open.
    const bool won = std::all_of(_gameObjectives.begin(), _gameObjectives.end(),
                                 [&](const auto& o) { return !inSet(*o) || o->Completed(); });
    if (won) {
        ShowCourseWon();
    } else if (!advanced) {
        HandOverToNextBeginnerObjective();
    }
    // Runs after a win too, so the last tutorial objective can bring up both the results and its
    // completion message.
    if (!TutorialUnitEnded()) return;
    const TutorialType type = Tutorial::Instance()->CurrentTutorialType();
    if (type == TutorialType::Objective1 || type == TutorialType::Objective2) {
        Tutorial::Instance()->SetCompletedMessage(type);
    } else if (type == TutorialType::Objective3) {
        Tutorial::Instance()->SetCompletedMessage(type);
        RunAfterDelay([this] { _tutorialEndDialog->Show(); }, 1);
    }
}

void GameController::ShowCourseWon() {
    const bool advanced = _player->Advanced();
    const int score = _player->Score();
    const int bonus = GetScoreBonusForLives(_player->Lives());
    const int level = _level->LevelNumber();
    // Stars are judged on the total: 4000 points with two lives left adds 3000, so 7000 is rated,
    // stored and submitted.
    ShowResultsSuccessDialog(score, bonus, _level->GetStarsForLevelAndScore(level, score + bonus));
    if (_gameMode == GameMode::OnePlayer && !_player->Practice() && !_player->Freestyle() && score > 0) {
        _level->SetScoreForLevel(level, score + bonus);
        GameLeaderboards::Instance()->SubmitGeneralScore(score + bonus, level, advanced);
    }
}

// After a second the beginner is put at the next objective of the course, facing along it.
void GameController::HandOverToNextBeginnerObjective() {
    // Takes the first open beginner objective in list order, so the order of _gameObjectives sets
    // the course.
    const auto next = std::find_if(_gameObjectives.begin(), _gameObjectives.end(),
                                   [](const auto& o) { return o->Beginner() && !o->Completed(); });
    if (next == _gameObjectives.end()) return;
    engine::Ref<GameObjective> objective = *next;
    // The reference is captured by value because the local is gone when the delay ends, and it is
    // checked again since the objective may have become null by then.
    RunAfterDelay([this, objective] {
        if (!objective) return;
        if (engine::Transform* normal = objective->NormalNode()) _cameraOffsetXRatio = normal->LocalScale().x;
        _player->ResetAtNormalObjective(objective.Get());
    }, 1);
}

void GameController::OnTimeEnded() {
    if (_gameMode != GameMode::OnePlayer || !_player->Freestyle()) return;
    const int score = _player->Score();
    // A run lost before the time was up (its death music still playing) ends in its failed
    // results; its score went to the leaderboard when the last life went.
    if (_player->IsDead()) {
        if (_soundManager) _soundManager->StopMusicDeathCoroutine();
        ShowResultsFailedDialog(score, -1, 0);
        return;
    }
    int bonus = 0;
    // A zero score earns no lives bonus and is not submitted. The -1 passed for stars below omits
    // the stars line, as freestyle has no star rating here.
    if (score > 0) {
        bonus = GetScoreBonusForLives(_player->Lives());
        GameLeaderboards::Instance()->SubmitFreestyleScore(score, _level->LevelNumber());
    }
    ShowResultsSuccessDialog(score, bonus, -1);
}

void GameController::ShowResultsSuccessDialog(int score, int bonus, int stars) {
    // Without a bonus only the score is shown. With 4000 and a bonus of 3000 the text lists score,
    // bonus and a total of 7000.
    std::string text = bonus <= 0 ? engine::Format("{0}: {1}", StringsEntry("score"), score)
                                  : engine::Format("{0}: {1}\n{2}: {3}\n\n{4}: {5}", StringsEntry("score"), score,
                                                   StringsEntry("bonus"), bonus, StringsEntry("total"), score + bonus);
    if (stars >= 0) text += "\n" + StarsLine(stars);
    _resultsSuccessDialog->SetMessage(text);
    _resultsSuccessDialog->Show();
}

// Negative stars and a shortfall of zero or less each drop their line, so a freestyle call with -1
// and 0 shows the score alone.
void GameController::ShowResultsFailedDialog(int score, int stars, int pointsShort) {
    std::string text = engine::Format("{0}: {1}", StringsEntry("score"), score);
    if (stars >= 0) text += "\n" + StarsLine(stars);
    if (pointsShort > 0) text += "\n\n" + engine::Format(StringsEntry("points_short"), pointsShort);
    _resultsFailedDialog->SetMessage(text);
    _resultsFailedDialog->Show();
}

}  // namespace game
