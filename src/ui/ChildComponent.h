#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

// The `T` of the direct child `child` of a widget (inactive children too); logs the scene error,
// naming the widget, when the child or its component is missing.
template <class T>
T* ChildComponent(engine::GameObject& widget, const char* widgetKind, const char* child) {
    engine::Transform* t = widget.transform().Find(child);
    T* found = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error(std::string(widgetKind) + " '" + widget.Name() + "' needs a child \"" + child + "\" with its component");
    return found;
}

}  // namespace game
