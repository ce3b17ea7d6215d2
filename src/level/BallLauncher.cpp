/*
 * Relaunches a fixed set of balls from one spot: Start works out a shared impulse, and FixedUpdate
 * counts physics time and passes the ball whose turn it is to Launch.
 */
#include "level/BallLauncher.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

void BallLauncher::Describe(engine::Fields& f) { f("_balls", _balls); }

// Every ball gets the impulse sized for the first one.
void BallLauncher::Start() {
    if (_balls.empty() || !_balls.front()) {
        engine::Log::Error("BallLauncher '" + gameObject().Name() + "' has no first ball");
        return;
    }
    // An impulse changes speed by impulse over mass: a first ball of mass 2 gives (20, 10), so one
    // of mass 4 leaves at (5, 2.5).
    _launchForce = LaunchVelocity * _balls.front()->Mass();
}

void BallLauncher::FixedUpdate() {
    if (_balls.empty()) return;
    _timer += engine::Time::FixedDeltaTime();
    if (_timer <= Interval) return;
    _timer = 0;
    // An empty slot launches nothing but still uses up its turn.
    if (engine::Rigidbody2D* ball = _balls[static_cast<size_t>(_currentBallIndex)]) Launch(*ball);
    _currentBallIndex = (_currentBallIndex + 1) % static_cast<int>(_balls.size());
}

void BallLauncher::Launch(engine::Rigidbody2D& ball) {
    ball.SetAngularVelocity(0);
    // Old motion is cleared because the impulse adds to the present velocity.
    ball.SetVelocity({0, 0});
    ball.SetPosition(transform().Position());
    ball.SetRotation(0);
    ball.AddForce(_launchForce, engine::ForceMode2D::Impulse);
}

ENGINE_REGISTER_COMPONENT(BallLauncher);

}  // namespace game
