/*
 * Keeps a list of animators and evaluates the active ones in each AfterUpdate.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    // A second Add is ignored, so an animator is not evaluated twice in a frame.
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase_if(_animators, [&](const Ref<Animator>& a) { return a.Get() == &animator || !a; });
}

void AnimationSystem::AfterUpdate() {
    const float delta = Time::DeltaTime();
    // Event handlers may enable, disable or destroy animators: run over a copy.
    _evaluating.assign(_animators.begin(), _animators.end());
    // Checked at each animator's turn, since a handler run earlier in the pass may have disabled
    // or destroyed it. One added during the pass waits for the next.
    for (const Ref<Animator>& a : _evaluating)
        if (Animator* animator = a.Get(); animator && animator->IsActiveAndEnabled()) animator->Evaluate(delta);
    _evaluating.clear();
    std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
}

ENGINE_REGISTER_SUBSYSTEM(AnimationSystem, 50);

}  // namespace engine
