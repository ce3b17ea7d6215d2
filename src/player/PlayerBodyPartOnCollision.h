#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class Player;

// On a ragdoll part: hands the part's contacts and trigger overlaps to its athlete.
class PlayerBodyPartOnCollision final : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override;

private:
    engine::Ref<Player> _player;
};

}  // namespace game
