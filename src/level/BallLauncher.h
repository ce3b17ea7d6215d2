#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class Rigidbody2D;
}

namespace game {

// Shoots its balls in turn, one every two seconds of physics time: the ball whose turn
// it is stops, is moved to the launcher and gets an impulse to the right and up, sized
// for the first ball's mass, whichever way the launcher is turned.
class BallLauncher final : public engine::Component {
public:
    static constexpr float Interval = 2;
    static constexpr engine::Vector2 LaunchVelocity{10, 5};

    // Field "_balls": references to the balls' rigid bodies.
    void Describe(engine::Fields& f) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Launch(engine::Rigidbody2D& ball);

    std::vector<engine::Ref<engine::Rigidbody2D>> _balls;
    int _currentBallIndex = 0;
    float _timer = 0;
    engine::Vector2 _launchForce;
};

}  // namespace game
