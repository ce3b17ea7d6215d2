// Grabbing the ragdoll with the pointer in practice, and the per-frame selection upkeep.
#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/render/Camera.h"
#include "play/GameMenu.h"
#include "player/Player.h"
#include "services/GameSettings.h"

namespace game {

namespace {
constexpr float DragForcePerMass = 1000;
constexpr float DragDampingRatio = 1;
constexpr float DragFrequency = 6;
}  // namespace

// The pointer on the play plane z = 0.
engine::Vector2 GameController::PointerWorldPoint() const {
    const engine::Vector2 pointer = _inputActions->UI().Point().ReadValue<engine::Vector2>();
    const float depth = -_camera->transform().Position().z;
    const engine::Vector3 world = _camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    return {world.x, world.y};
}

void GameController::OnTouchBegan() {
    DropDragJoint();
    if (!_player->Practice() || !_player->Ragdoll()) return;
    const engine::Vector2 point = PointerWorldPoint();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(point, {0, 0});
    engine::Rigidbody2D* body = hit.rigidbody;
    if (!hit.collider || !body || body->BodyType() != engine::RigidbodyType2D::Dynamic) return;
    auto* joint = body->gameObject().AddComponent<engine::TargetJoint2D>();
    joint->SetAutoConfigureTarget(false);
    const engine::Vector3 anchor = body->transform().InverseTransformPoint({hit.point.x, hit.point.y, 0});
    joint->SetAnchor({anchor.x, anchor.y});
    joint->SetTarget(point);
    joint->SetMaxForce(body->Mass() * DragForcePerMass);
    joint->SetDampingRatio(DragDampingRatio);
    joint->SetFrequency(DragFrequency);
    _dragJoint = joint;
}

void GameController::OnTouchEnded() { DropDragJoint(); }

void GameController::DropDragJoint() {
    if (_dragJoint) engine::GameObject::Destroy(_dragJoint.Get());
    _dragJoint = nullptr;
}

// The grabbed body follows the pointer; a joint is let go once the athlete is back on its
// feet or out of practice, so it never pulls a standing athlete.
void GameController::UpdateDragTarget() {
    if (!_dragJoint) return;
    if (!_player->Practice() || !_player->Ragdoll()) {
        DropDragJoint();
        return;
    }
    _dragJoint->SetTarget(PointerWorldPoint());
}

// With no gamepad in use the open menu keeps nothing selected.
void GameController::UpdateSelection() {
    engine::CanvasGroup* menu = _gameMenu ? _gameMenu->GameMenuCanvasGroup() : nullptr;
    engine::EventSystem* events = engine::EventSystem::Current();
    _selectionHidden = !GameSettings::IsNavigatingLikeAGamepad();
    if (menu && menu->Interactable() && _selectionHidden && events && events->CurrentSelectedGameObject())
        ClearSelection();
}

}  // namespace game
