#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {

// Calls `call(handler)` on every active and enabled component of `object` that implements
// `Handler` (with `evenIfInactive`, on every one that is not being destroyed); true when there
// was one. Receivers are gathered first, so a handler may change the object's components.
template <class Handler, class Call>
bool ExecuteEvent(GameObject* object, Call&& call, bool evenIfInactive = false) {
    if (!object || object->IsDestroying()) return false;
    auto receives = [evenIfInactive](Component* c) { return evenIfInactive || c->IsActiveAndEnabled(); };
    std::vector<Ref<Component>> receivers;
    for (auto& c : object->Components())
        if (dynamic_cast<Handler*>(c.get()) && receives(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.Get(); c && receives(c)) call(*dynamic_cast<Handler*>(c));
    return !receivers.empty();
}

// The first object at or above `object` with an active and enabled `Handler`, or null.
template <class Handler>
GameObject* FindEventReceiver(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
        GameObject& o = t->gameObject();
        if (!o.ActiveInHierarchy()) continue;
        for (auto& c : o.Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return &o;
    }
    return nullptr;
}

}  // namespace engine
