#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class Player;

// On the fall sensor (whether anything is below at all): hands its overlaps to the athlete.
class PlayerFallTrigger final : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override;

private:
    engine::Ref<Player> _player;
};

}  // namespace game
