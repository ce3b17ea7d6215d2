#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <deque>

namespace engine {

// Multicast event. Handlers run in the order added; Remove takes out the last
// occurrence of an equal handler; a handler removed while the event is raised is
// not called afterwards, and one added meanwhile waits for the next raise.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    template <class T>
    void Add(T* receiver, void (T::*method)(Args...)) {
        Append(Key::Of(receiver, method), [receiver, method](Args... args) { (receiver->*method)(args...); });
    }
    template <class T>
    void Remove(T* receiver, void (T::*method)(Args...)) { Erase(Key::Of(receiver, method)); }

    void Add(void (*function)(Args...)) { Append(Key::Of(function), function); }
    void Remove(void (*function)(Args...)) { Erase(Key::Of(function)); }

    // A closure, removable through the token it returns.
    int AddListener(Function function) {
        const int token = ++_nextToken;
        Append(Key::OfToken(token), std::move(function));
        return token;
    }
    void RemoveListener(int token) { Erase(Key::OfToken(token)); }

    void Invoke(Args... args) {
        const size_t count = _handlers.size();
        ++_raising;
        for (size_t i = 0; i < count && i < _handlers.size(); ++i) {
            if (!_handlers[i].removed) _handlers[i].function(args...);
        }
        if (--_raising == 0) Compact();
    }

    bool Empty() const {
        for (auto& h : _handlers) if (!h.removed) return false;
        return true;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& h : _handlers) n += h.removed ? 0 : 1;
        return n;
    }
    void Clear() {
        for (auto& h : _handlers) h.removed = true;
        if (_raising == 0) Compact();
    }

private:
    // Identity of a handler: receiver and the bytes of its member pointer, a free
    // function, or a closure token.
    struct Key {
        const void* receiver = nullptr;
        unsigned char method[sizeof(void (Key::*)()) * 2] = {};
        int token = 0;

        template <class T, class M>
        static Key Of(T* receiver, M method) {
            static_assert(sizeof(M) <= sizeof(Key::method));
            Key k;
            k.receiver = receiver;
            std::memcpy(k.method, &method, sizeof(M));
            return k;
        }
        static Key Of(void (*function)(Args...)) {
            Key k;
            std::memcpy(k.method, &function, sizeof(function));
            return k;
        }
        static Key OfToken(int token) {
            Key k;
            k.token = token;
            return k;
        }
        bool operator==(const Key& o) const {
            return receiver == o.receiver && token == o.token && std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };
    struct Handler {
        Key key;
        Function function;
        bool removed = false;
    };

    void Append(Key key, Function function) { _handlers.push_back({key, std::move(function), false}); }
    void Erase(const Key& key) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            if (!_handlers[i].removed && _handlers[i].key == key) {
                _handlers[i].removed = true;
                break;
            }
        }
        if (_raising == 0) Compact();
    }
    void Compact() {
        std::erase_if(_handlers, [](const Handler& h) { return h.removed; });
    }

    std::deque<Handler> _handlers;  // stable while handlers are added during a raise
    int _raising = 0;
    int _nextToken = 0;
};

}  // namespace engine
