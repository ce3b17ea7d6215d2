/*
 * Connects the ground sensor to the athlete: Start finds the Player in the parents, and each
 * overlap that begins or ends is then handed to it, or ignored if there is none.
 */
#include "player/PlayerGroundTrigger.h"

#include "player/Player.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void PlayerGroundTrigger::Start() { _player = GetComponentInParent<Player>(); }

void PlayerGroundTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_player) _player->OnGroundTriggerEnter2D(other);
}

void PlayerGroundTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    if (_player) _player->OnGroundTriggerExit2D(other);
}

ENGINE_REGISTER_COMPONENT(PlayerGroundTrigger);

}  // namespace game
