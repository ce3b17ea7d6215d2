/*
 * Passes the enter and exit overlaps of its own sensor to the Player that Start looks up in the
 * parents; while none is found, they are dropped.
 */
#include "player/PlayerFallTrigger.h"

#include "player/Player.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void PlayerFallTrigger::Start() { _player = GetComponentInParent<Player>(); }

void PlayerFallTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_player) _player->OnFallTriggerEnter2D(other);
}

void PlayerFallTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    if (_player) _player->OnFallTriggerExit2D(other);
}

ENGINE_REGISTER_COMPONENT(PlayerFallTrigger);

}  // namespace game
