#pragma once

#include "platform/anim/AnimatorController.h"

#include <vector>

namespace engine {

// The live parameter values of one Animator: floats, and triggers that stay set
// until a transition uses them or they are reset.
class AnimatorParameters {
public:
    void Bind(const AnimatorController* controller);

    // False when the controller has no parameter of that id and type.
    bool SetFloat(int id, float value);
    bool GetFloat(int id, float& value) const;
    bool SetTrigger(int id, bool set);

    // By parameter index: float values, and 1 or 0 for triggers.
    const std::vector<float>& Values() const { return _values; }
    bool Holds(const std::vector<AnimatorController::Condition>& conditions) const;
    // Resets the triggers these conditions test.
    void Consume(const std::vector<AnimatorController::Condition>& conditions);

private:
    int Find(int id, AnimatorController::ParameterType type) const;

    const AnimatorController* _controller = nullptr;
    std::vector<float> _values;
};

}  // namespace engine
