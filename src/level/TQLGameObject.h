#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class Joint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

// A movable prop that goes back to where and how it stood before the first frame when
// the player respawns or the course restarts. A walkable one carries a walking athlete
// that stands on it (the athlete's ground sensor reads the flag).
class TQLGameObject final : public engine::Component {
public:
    bool isPlayerWalcable = false;

    // Back to the start position and rotation, at rest, with every joint working again.
    void ResetGameObject();

    // Field "isPlayerWalcable".
    void Describe(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    std::vector<engine::Ref<engine::Joint2D>> _joints;
    engine::Vector3 _initialPosition;
    float _initialRotation = 0;
};

}  // namespace game
