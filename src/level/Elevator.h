#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SliderJoint2D;
}

namespace game {

// A platform on a motorised slider joint that the athlete rides: the athlete calls Up, Down
// and Stop. Each sets only the motor's speed; its force and on/off switch stay as set in
// the scene.
class Elevator final : public engine::Component {
public:
    static constexpr float UpSpeed = 3;
    static constexpr float DownSpeed = -4;

    void Up() { SetMotorSpeed(UpSpeed); }
    void Down() { SetMotorSpeed(DownSpeed); }
    void Stop() { SetMotorSpeed(0); }

protected:
    void Awake() override;

private:
    void SetMotorSpeed(float speed);

    engine::Ref<engine::SliderJoint2D> _sliderJoint;
};

}  // namespace game
