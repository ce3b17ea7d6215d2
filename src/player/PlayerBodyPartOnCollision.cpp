/*
 * Forwards a ragdoll part's physics callbacks unchanged to the Player that Start looks up once, so
 * a callback arriving before Start, or on a part with no Player above it, is dropped and never
 * reaches the athlete's contact counters.
 */
#include "player/PlayerBodyPartOnCollision.h"

#include "player/Player.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void PlayerBodyPartOnCollision::Start() { _player = GetComponentInParent<Player>(); }

void PlayerBodyPartOnCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (_player) _player->OnCollisionEnter2D(collision);
}

void PlayerBodyPartOnCollision::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (_player) _player->OnCollisionExit2D(collision);
}

void PlayerBodyPartOnCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_player) _player->OnTriggerEnter2D(other);
}

void PlayerBodyPartOnCollision::OnTriggerExit2D(engine::Collider2D* other) {
    if (_player) _player->OnTriggerExit2D(other);
}

ENGINE_REGISTER_COMPONENT(PlayerBodyPartOnCollision);

}  // namespace game
