#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string_view>
#include <vector>

namespace engine {

class Collider2D;
class Fields;
class GameObject;
class Transform;
struct Collision2D;

// A behaviour attached to a game object. The engine calls the virtual callbacks:
// Awake when the object is first active, OnEnable/OnDisable as the component and
// its object switch on and off, Start once before its first frame, the per-frame
// and per-step calls while it is active and enabled, and OnDestroy at the end.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Fields a scene file may set; see Fields.h.
    virtual void Describe(Fields&) {}
    // Engine components (bodies, colliders, joints) are created and enabled before the game
    // components of the same file or activation, so game code's creation already sees the
    // world it was placed in.
    virtual bool IsEngineComponent() const { return false; }
    // Named message (SendMessage, animation events, buttons named in scene files):
    // returns true when this component handles it.
    virtual bool OnMessage(std::string_view) { return false; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Physics callbacks (dispatched after the step, in the order contacts began).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The defaults tell the engine that the type has no such callback, so it stops calling
    // them: an override never calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    // Per-frame callbacks, as bits of _defaultCallbacks.
    enum Callback : unsigned char { FixedUpdateCallback = 1, UpdateCallback = 2, LateUpdateCallback = 4 };

    GameObject* _gameObject = nullptr;
    unsigned char _defaultCallbacks = 0;  // the per-frame callbacks whose default ran
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _destroying = false;
    bool _destroyCalled = false;  // OnDestroy ran: a component destroyed alone and with its object gets one
    bool _held = false;  // created while a file loads; callbacks wait for the whole file
};

}  // namespace engine

#include "platform/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
