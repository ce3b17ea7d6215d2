/*
 * Handles the parts of a component that need the engine: enabling, routines and the default
 * per-frame callbacks, whose bits Engine::Dispatch reads to drop the component from its lists.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before attachment only the flag changes; the engine reads it when the component is attached.
    if (_gameObject) Engine::Current().ComponentEnabledChanged(*this);
}

void Component::Update() { _defaultCallbacks |= UpdateCallback; }
void Component::LateUpdate() { _defaultCallbacks |= LateUpdateCallback; }
void Component::FixedUpdate() { _defaultCallbacks |= FixedUpdateCallback; }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroying) return {};
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    // The handle is emptied even when the engine is already gone.
    if (handle && Engine::Exists()) Engine::Current().Routines().Stop(handle);
    handle = {};
}

}  // namespace engine
