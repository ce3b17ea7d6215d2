#pragma once

#include "platform/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Weak handle to a game object or component. Reads as none once its target is
// destroyed (or is being torn down), so cross-object references never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Reset(other.Get()); }

    Ref& operator=(T* target) { Reset(target); return *this; }
    Ref& operator=(std::nullptr_t) { Reset(nullptr); return *this; }

    T* Get() const {
        if (!_cell || !_cell->object || _cell->object != _object) return nullptr;
        return _target;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // A template so that comparing with a T* is an exact match, not a tie with the
    // built-in pointer comparison through operator T*.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
    bool operator==(U* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }

private:
    void Reset(T* target) {
        if (!target) {
            _cell.reset();
            _object = nullptr;
            _target = nullptr;
            return;
        }
        const Object* base = target;
        _cell = base->Cell();
        _object = _cell->object;
        _target = target;
    }

    std::shared_ptr<ObjectCell> _cell;
    const Object* _object = nullptr;
    T* _target = nullptr;
};

}  // namespace engine
