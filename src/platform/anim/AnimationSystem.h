#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

#include <vector>

namespace engine {

class Animator;
class Engine;

// Runs every enabled Animator once per frame, after Update and routines, with the
// scaled frame time.
class AnimationSystem final : public Subsystem {
public:
    explicit AnimationSystem(Engine&) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void AfterUpdate() override;

private:
    std::vector<Ref<Animator>> _animators;  // in the order they were enabled
    std::vector<Ref<Animator>> _evaluating;  // AfterUpdate's copy, kept for its capacity
};

}  // namespace engine
