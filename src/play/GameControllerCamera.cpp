/*
 * Moves the camera of a level, in one of two ways. With one athlete, UpdateCamera turns its recent
 * movement into a look-ahead, eases the follow camera toward that point and adds the shake of a
 * hard landing; with two, it places the camera directly so that both fit. Zoom, rotation and
 * restart change only the wanted depth, which later steps ease toward. StartCamera has to run
 * before the first step, because it sets the remembered position and the tangent used for framing.
 */
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RigCamera.h"
#include "player/Player.h"
#include "services/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float DegreesToRadians = 0.017453292f;
constexpr float PortraitDepthShift = 8;
constexpr float TargetHeight = 2;
// The look-ahead grows with distance: at depth -20 it is (100 + 20) * 0.0125 = 1.5 units, at -40
// it is 1.75.
constexpr float LookAheadPerDepth = 0.0125f;
constexpr float FramingMargin = 8;
constexpr float ShakeStepSeconds = 0.075f;

struct DepthLimits {
    float nearest, farthest;
};
// Depths are negative, so the nearest limit is the larger number and has to be the upper bound in
// the clamp.
constexpr DepthLimits PortraitDepth{-12, -40};
constexpr DepthLimits LandscapeDepth{-8, -32};

float ClampDepth(float depth, bool portrait) {
    const DepthLimits limits = portrait ? PortraitDepth : LandscapeDepth;
    return std::clamp(depth, limits.farthest, limits.nearest);
}

// Moves `eased` to within the lag limit of `target`.
float WithinLag(float eased, float target) {
    // With a target of 10, an eased value of 3 becomes 9.5, while 9.8 stays as it is.
    return std::clamp(eased, target - GameController::CameraLag, target + GameController::CameraLag);
}
}  // namespace

void GameController::StartCamera(float startX, float startY) {
    _cameraZPosition = _followCamera->transform().Position().z;
    _cameraDepthPortrait = GameSettings::IsPortrait();
    if (_cameraDepthPortrait) _cameraZPosition -= PortraitDepthShift;
    _cameraOffsetXRatio = 0;
    _cameraOffsetYRatio = 0;
    _cameraOffsetPlayerLastPosX = startX;
    _cameraOffsetPlayerLastPosY = startY;
    _followCamera->transform().SetPosition({startX, startY + TargetHeight, _cameraZPosition});
    // Gives the aspect ratio its first value, since the listener reports only through its events.
    HandleScreenSizeChange(engine::Screen::Width(), engine::Screen::Height());
    _cameraTanFov = std::tan(_camera->FieldOfView() * DegreesToRadians * 0.5f);
}

void GameController::UpdateCamera(float deltaTime) {
    // With two athletes there is no easing, look-ahead, depth limit or shake.
    if (_player2) {
        UpdateCameraForTwoPlayers();
        return;
    }
    const float dt = std::min(deltaTime, MaxCameraStep);
    engine::Transform& camera = _followCamera->transform();
    const engine::Vector3 current = camera.Position();
    const float x = _player->X();
    const float y = _player->Y();

    const bool ragdoll = _player->Ragdoll();
    // Movement counts only while the athlete is neither standing nor a ragdoll. Running from x = 4
    // to 4.3 takes 0.3 off the ratio, so one unit of running is enough to go from 0 to the full
    // look-ahead.
    if (!ragdoll && !_player->Standing()) {
        _cameraOffsetXRatio += _cameraOffsetPlayerLastPosX - x;
        _cameraOffsetYRatio += _cameraOffsetPlayerLastPosY - y;
    }
    _cameraOffsetXRatio = std::clamp(_cameraOffsetXRatio, -1.0f, 1.0f);
    _cameraOffsetYRatio = std::clamp(_cameraOffsetYRatio, 0.0f, 1.0f);
    // Updated even when the movement was not counted, or it would all be added at once when the
    // athlete runs again.
    _cameraOffsetPlayerLastPosX = x;
    _cameraOffsetPlayerLastPosY = y;

    const float lookAhead = (100 - _cameraZPosition) * LookAheadPerDepth;
    _cameraOffsetMoveX = _cameraOffsetXRatio * lookAhead;
    _cameraOffsetMoveY = _cameraOffsetYRatio * lookAhead;
    // Fades by twice the time step, 10% at 0.05 s. The sideways ratio fades only for a ragdoll, so
    // an athlete who stops keeps the view ahead.
    _cameraOffsetYRatio -= dt * 2 * _cameraOffsetYRatio;
    if (ragdoll) _cameraOffsetXRatio -= dt * 2 * _cameraOffsetXRatio;

    const float targetX = x - _cameraOffsetMoveX;
    const float targetY = y - _cameraOffsetMoveY + TargetHeight;
    const float easedX = WithinLag(current.x + dt * (targetX - current.x), targetX);
    const float easedY = WithinLag(current.y + dt * (targetY - current.y), targetY);

    const float targetZ = _cameraZPosition;
    // Needed after a rotation: a portrait depth of -12 becomes -4 in landscape, past the limit of
    // -8, and is brought back here.
    _cameraZPosition = ClampDepth(_cameraZPosition, GameSettings::IsPortrait());
    camera.SetPosition({easedX, easedY + _cameraShakeOffsetY, current.z + dt * (targetZ - current.z)});

    // An objective camera that lost the athlete hands back to the follow camera.
    if (!FollowCameraActive() && !_player->IsVisible()) ActivateFollowCamera(_player->Objective());
}

void GameController::ActivateFollowCamera(GameObjective* objective) {
    _followCamera->gameObject().SetActive(true);
    if (engine::RigCamera* camera = objective ? objective->Camera() : nullptr) camera->gameObject().SetActive(false);
}

// A teleported athlete has not walked: the next step measures its movement from where it now
// stands (the position it reads at its next update).
void GameController::ForgetLookAheadMove() {
    const engine::Vector3 at = _player->transform().Position();
    _cameraOffsetPlayerLastPosX = at.x;
    _cameraOffsetPlayerLastPosY = at.y;
}

engine::RigCamera* GameController::ObjectiveCamera() const {
    GameObjective* objective = _player->Objective();
    return objective ? objective->Camera() : nullptr;
}

bool GameController::FollowCameraActive() const { return _followCamera->gameObject().ActiveSelf(); }

// With no objective camera, or with one already showing, this ends on the follow camera.
void GameController::ToggleCamera() {
    engine::RigCamera* objectiveCamera = ObjectiveCamera();
    if (objectiveCamera && FollowCameraActive()) {
        _followCamera->gameObject().SetActive(false);
        objectiveCamera->gameObject().SetActive(true);
        return;
    }
    ActivateFollowCamera(_player->Objective());
}

void GameController::OnCameraButtonPressed() {
    if (_gameMode == GameMode::OnePlayer) ToggleCamera();
}

// The depth moves 8 farther for a portrait screen and back for any other, once per change
// between the two kinds, whichever camera is showing.
void GameController::HandleOrientationChange(engine::ScreenOrientation orientation) {
    engine::RigCamera* objectiveCamera = ObjectiveCamera();
    if (objectiveCamera && !FollowCameraActive()) {
        _followCamera->gameObject().SetActive(false);
        objectiveCamera->gameObject().SetActive(true);
    }
    const bool portrait = engine::IsPortrait(orientation);
    // Turning from one landscape side to the other changes nothing; without this test each such
    // event would shift the depth by 8 again.
    if (portrait == _cameraDepthPortrait) return;
    _cameraDepthPortrait = portrait;
    _cameraZPosition += portrait ? -PortraitDepthShift : PortraitDepthShift;
}

// A minimised window reports no size; the last aspect ratio stays.
void GameController::HandleScreenSizeChange(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) return;
    _aspectRatio = static_cast<float>(newWidth) / static_cast<float>(newHeight);
}

// Frames both athletes at once, far enough back for the wider of the two spans.
void GameController::UpdateCameraForTwoPlayers() {
    const float x1 = _player->X(), y1 = _player->Y();
    const float x2 = _player2->X(), y2 = _player2->Y();
    // The distance at which the span plus a margin just fills the view. For athletes 12 apart at
    // equal height, an aspect ratio of 2 and a tangent of 0.5, the width needs -10 and the height
    // -8. The smaller number is the farther one, so std::min picks -10.
    const float depthForWidth = (std::abs(x2 - x1) + FramingMargin) / _aspectRatio * -0.5f / _cameraTanFov;
    const float depthForHeight = (std::abs(y2 - y1) + FramingMargin) * -0.5f / _cameraTanFov;
    _followCamera->transform().SetPosition(
        {(x1 + x2) * 0.5f, (y1 + y2) * 0.5f + 1, std::min(depthForWidth, depthForHeight)});
}

void GameController::Zoom(float change) {
    _cameraZPosition = ClampDepth(_cameraZPosition + change, GameSettings::IsPortrait());
}

// A positive delta moves the camera away: 20 changes the depth by -1.
void GameController::OnPinchZoom(float delta) { Zoom(delta * -0.05f); }

void GameController::OnHardLanding(float power) {
    power = std::clamp(power, 0.1f, 1.0f);
    // Two shakes at once would both write the same offset, so the running one is stopped first.
    if (_cameraShakeCoroutine) StopRoutine(_cameraShakeCoroutine);
    _cameraShakeCoroutine = StartRoutine(ShakeSequence(power, ShakeStepSeconds));
}

engine::Routine GameController::ShakeSequence(float power, float duration) {
    for (float magnitude : CameraShakeMagnitude) {
        // Starts from the present offset, so a shake that replaces another goes on without a jump.
        const float start = _cameraShakeOffsetY;
        const float end = start + magnitude * power;
        for (float elapsed = 0; elapsed < duration;) {
            // Time is added before the offset is computed, so the last frame of a step lands
            // exactly on its end.
            elapsed += engine::Time::DeltaTime();
            _cameraShakeOffsetY = start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f);
            co_await engine::NextFrame{};
        }
    }
    _cameraShakeCoroutine = {};
    // Removes what an interrupted shake left over: one that began at -0.4 would otherwise also end
    // there.
    _cameraShakeOffsetY = 0;
}

}  // namespace game
