#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

namespace detail {
// The receivers of the events being dispatched, one list per nesting level (a handler may raise
// another event), kept for their capacity so that dispatch takes nothing from the heap once the
// lists have grown to size.
class ReceiverLists {
public:
    std::vector<Ref<Component>>& Take() {
        if (_depth == _lists.size()) _lists.emplace_back();
        return _lists[_depth++];
    }
    void Give() { _lists[--_depth].clear(); }

private:
    std::deque<std::vector<Ref<Component>>> _lists;  // a deque: taking one keeps the others in place
    std::size_t _depth = 0;
};

inline ReceiverLists& Receivers() {
    static ReceiverLists lists;
    return lists;
}

// One nesting level's list, given back however the dispatch ends.
struct ReceiverList {
    std::vector<Ref<Component>>& list = Receivers().Take();
    ReceiverList() = default;
    ReceiverList(const ReceiverList&) = delete;
    ReceiverList& operator=(const ReceiverList&) = delete;
    ~ReceiverList() { Receivers().Give(); }
};
}  // namespace detail

// Calls `call(handler)` on every active and enabled component of `object` that implements
// `Handler` (with `evenIfInactive`, on every one that is not being destroyed); true when there
// was one. Receivers are gathered first, so a handler may change the object's components.
template <class Handler, class Call>
bool ExecuteEvent(GameObject* object, Call&& call, bool evenIfInactive = false) {
    if (!object || object->IsDestroying()) return false;
    auto receives = [evenIfInactive](Component* c) { return evenIfInactive || c->IsActiveAndEnabled(); };
    detail::ReceiverList list;
    std::vector<Ref<Component>>& receivers = list.list;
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
