#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Component;

// Awaitables of a routine.
struct NextFrame {};
struct WaitSeconds { float seconds; };      // game clock: stands still at time scale 0
struct WaitRealSeconds { float seconds; };  // real time: runs at any time scale

// A timed sequence written as a C++20 coroutine, owned by a component and resumed
// once per frame by the engine. `co_await` another Routine to run it to its end.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class WaitKind { None, Frame, GameTime, RealTime, Child };
        WaitKind wait = WaitKind::None;
        double until = 0;
        Handle child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(Routine&& child);
        ~promise_type();

        // Frames come from a pool, so a routine started again and again (a popup's bounce at
        // every landing) takes memory from the heap only the first time.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Release(); }

    Handle Take() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle h) : _handle(h) {}
    void Release() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Identifies a started routine; stopping an ended one does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs every live routine of the engine in start order.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();

    // Runs the first segment now; returns an empty handle when the routine ended in it.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine whose wait is over.
    void Tick();
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
