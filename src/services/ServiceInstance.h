#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// The one registered instance of a service component. An instance whose object is being
// destroyed counts as none, so a replacement made meanwhile can take its place.
template <class T>
class ServiceInstance {
public:
    T* Get() const {
        T* instance = _instance.Get();
        return instance && !instance->gameObject().IsDestroying() ? instance : nullptr;
    }

    // For Awake: registers `candidate`, or destroys its object when another instance is
    // registered already. True when `candidate` is the instance.
    bool Claim(T* candidate) {
        if (T* instance = Get(); instance && instance != candidate) {
            engine::GameObject::Destroy(&candidate->gameObject());
            return false;
        }
        _instance = candidate;
        return true;
    }

    // For OnEnable: registers `candidate` when there is no instance.
    void Adopt(T* candidate) {
        if (!Get()) _instance = candidate;
    }

private:
    engine::Ref<T> _instance;
};

}  // namespace game
