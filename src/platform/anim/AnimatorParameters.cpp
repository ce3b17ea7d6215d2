/*
 * Holds one float per controller parameter, with triggers stored as 0 or 1. Bind must come first,
 * as it sizes the values; the setters and GetFloat go through Find by id, while Holds and Consume
 * use the indices stored in the conditions.
 */
#include "platform/anim/AnimatorParameters.h"

namespace engine {

using Condition = AnimatorController::Condition;
using ParameterType = AnimatorController::ParameterType;

void AnimatorParameters::Bind(const AnimatorController* controller) {
    _controller = controller;
    _values.clear();
    if (!controller) return;
    // One value is pushed for each parameter, triggers included, so that positions match the
    // controller's parameter indices.
    for (const auto& p : controller->Parameters()) _values.push_back(p.type == ParameterType::Float ? p.defaultValue : 0.0f);
}

int AnimatorParameters::Find(int id, ParameterType type) const {
    if (!_controller) return -1;
    const int index = _controller->FindParameter(id);
    if (index < 0 || _controller->Parameters()[static_cast<size_t>(index)].type != type) return -1;
    return index;
}

bool AnimatorParameters::SetFloat(int id, float value) {
    const int index = Find(id, ParameterType::Float);
    if (index < 0) return false;
    _values[static_cast<size_t>(index)] = value;
    return true;
}

bool AnimatorParameters::GetFloat(int id, float& value) const {
    const int index = Find(id, ParameterType::Float);
    if (index < 0) return false;
    value = _values[static_cast<size_t>(index)];
    return true;
}

bool AnimatorParameters::SetTrigger(int id, bool set) {
    const int index = Find(id, ParameterType::Trigger);
    if (index < 0) return false;
    _values[static_cast<size_t>(index)] = set ? 1.0f : 0.0f;
    return true;
}

// All conditions must hold, and an empty list does. Testing changes nothing, so a trigger stays
// set when another condition fails; the caller uses it up with Consume.
bool AnimatorParameters::Holds(const std::vector<Condition>& conditions) const {
    for (const Condition& c : conditions) {
        const float v = _values[static_cast<size_t>(c.parameter)];
        switch (c.kind) {
            // Strict, so a value equal to the threshold fails; the negated form makes NaN fail as
            // well.
            case Condition::Kind::Greater: if (!(v > c.threshold)) return false; break;
            case Condition::Kind::Less: if (!(v < c.threshold)) return false; break;
            case Condition::Kind::Trigger: if (v == 0) return false; break;
        }
    }
    return true;
}

void AnimatorParameters::Consume(const std::vector<Condition>& conditions) {
    for (const Condition& c : conditions)
        if (c.kind == Condition::Kind::Trigger) _values[static_cast<size_t>(c.parameter)] = 0;
}

}  // namespace engine
