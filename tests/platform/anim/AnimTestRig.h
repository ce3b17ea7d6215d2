#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "support/TempAssets.h"

#include <string>
#include <vector>

namespace engine::test {

// Counts the named messages its object receives.
class EventRecorder final : public Component {
public:
    bool OnMessage(std::string_view name) override {
        Received.emplace_back(name);
        return true;
    }
    int Count(std::string_view name) const;
    std::vector<std::string> Received;
};

// A small rig ("Rig" with "Hip" and "Hip/Knee") and a fixture controller:
//   parameters Speed, Rate (floats), Jump, Reset (triggers);
//   layer "Base": Idle (Hip 0); Move: blend by Speed of Walk (1; 1 s, Hip 0 -> 100, "Step" at 0.25 and 0.75)
//     and Run (2; 0.5 s, Hip 0 -> 200, "Step" at 0.125 and 0.375) at rate Rate;
//     Jump (0.5 s once, Knee 0 -> 50, "TookOff" at 0, "Landed" at 0.5).
//     Idle -> Move when Speed > 0.5 (0.2 s fade); Move -> Idle when Speed < 0.5; any -> Jump on Jump (0.1 s fade);
//     Jump -> Idle at its end; any -> Idle on Reset;
//   layer "Size" (weight 0): Small (Rig scale.x 0.5).
class AnimTestRig {
public:
    explicit AnimTestRig(bool withRecorder = true);

    static void WriteFixture(const TempAssets& assets);

    GameObject* rig;
    Transform* hip;
    Transform* knee;
    Animator* animator;
    EventRecorder* recorder = nullptr;
};

}  // namespace engine::test
