#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <functional>
#include <utility>

namespace engine {

// A result handler of the games service. Given a receiver (a component or object), it is
// dropped once the receiver is destroyed, so a late result never reaches a dead object.
template <class... Args>
class Completion {
public:
    Completion() = default;
    Completion(std::nullptr_t) {}
    Completion(const Object* receiver, std::function<void(Args...)> handler)
        : _handler(std::move(handler)), _receiver(const_cast<Object*>(receiver)), _guarded(true) {}
    // For handlers that outlive every receiver (tests, free functions).
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    Completion(F handler) : _handler(std::move(handler)) {}

    explicit operator bool() const { return static_cast<bool>(_handler); }

    // Calls the handler, unless there is none or its receiver is gone.
    void operator()(Args... args) const {
        if (!_handler || (_guarded && !_receiver)) return;
        _handler(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> _handler;
    Ref<Object> _receiver;
    bool _guarded = false;
};

}  // namespace engine
