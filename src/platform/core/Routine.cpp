#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

#include <sanitizer/asan_interface.h>

#include <exception>
#include <vector>

namespace engine {

using Promise = Routine::promise_type;

void Promise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an exception");
    }
}

std::suspend_always Promise::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    return {};
}
std::suspend_always Promise::await_transform(WaitSeconds w) {
    wait = WaitKind::GameTime;
    until = static_cast<double>(Time::TimeSinceStart()) + w.seconds;
    return {};
}
std::suspend_always Promise::await_transform(WaitRealSeconds w) {
    wait = WaitKind::RealTime;
    until = static_cast<double>(Time::UnscaledTime()) + w.seconds;
    return {};
}
std::suspend_always Promise::await_transform(Routine&& nested) {
    wait = WaitKind::Child;
    child = nested.Take();
    return {};
}
Promise::~promise_type() {
    if (child) child.destroy();
}

namespace {
// Free frames by size, in classes of FrameGranule bytes, each list linked through the
// frames themselves. Larger frames go straight to the heap. A pooled frame past its link
// is poisoned for the address sanitizer until it is handed out again (the link stays
// readable, so that the leak checker follows the list).
constexpr std::size_t FrameGranule = 64;
constexpr std::size_t FrameClasses = 64;
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* freeFrames[FrameClasses] = {};

std::size_t FrameClass(std::size_t size) { return (size + FrameGranule - 1) / FrameGranule; }
}  // namespace

void* Promise::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= FrameClasses || !freeFrames[c]) return ::operator new(c * FrameGranule);
    FreeFrame* frame = freeFrames[c];
    ASAN_UNPOISON_MEMORY_REGION(frame + 1, c * FrameGranule - sizeof(FreeFrame));
    freeFrames[c] = frame->next;
    return frame;
}

void Promise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= FrameClasses) return ::operator delete(frame);
    auto* node = static_cast<FreeFrame*>(frame);
    node->next = freeFrames[c];
    freeFrames[c] = node;
    ASAN_POISON_MEMORY_REGION(node + 1, c * FrameGranule - sizeof(FreeFrame));
}

namespace {
// Runs a coroutine (and whatever it awaits) as far as it can go this frame.
// `fresh` resumes without testing the wait: the first segment, or a parent whose child just ended.
bool Advance(Routine::Handle h, bool fresh) {
    auto& p = h.promise();
    if (!fresh) {
        using W = Promise::WaitKind;
        switch (p.wait) {
        case W::None:
        case W::Frame: break;
        case W::GameTime:
            if (Time::TimeSinceStart() < p.until) return false;
            break;
        case W::RealTime:
            if (Time::UnscaledTime() < p.until) return false;
            break;
        case W::Child:
            if (!Advance(p.child, false)) return false;
            break;
        }
    }
    for (;;) {
        p.wait = Promise::WaitKind::None;
        if (p.child) {
            p.child.destroy();
            p.child = {};
        }
        h.resume();
        if (h.done()) return true;
        if (p.wait != Promise::WaitKind::Child) return false;
        // A nested routine runs its first segment at once.
        if (!Advance(p.child, true)) return false;
    }
}
}  // namespace

struct RoutineRunner::Impl {
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
        bool ended = false;
    };
    std::vector<Entry> entries;  // by index while routines run: a routine may start another
    std::uint64_t nextId = 0;
    int depth = 0;

    Entry* Find(std::uint64_t id) {
        for (auto& e : entries) if (e.id == id && !e.ended) return &e;
        return nullptr;
    }
    void Compact() {
        if (depth > 0) return;
        for (auto& e : entries) {
            if (e.ended && e.handle) {
                e.handle.destroy();
                e.handle = {};
            }
        }
        std::erase_if(entries, [](const Entry& e) { return e.ended; });
    }
};

RoutineRunner::RoutineRunner() : _impl(std::make_unique<Impl>()) {}
RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    auto handle = routine.Take();
    if (!handle) return {};
    auto& impl = *_impl;
    const std::uint64_t id = ++impl.nextId;
    impl.entries.push_back({id, owner, owner, handle});
    ++impl.depth;
    const bool ended = Advance(handle, true);
    --impl.depth;
    if (auto* e = impl.Find(id); e && ended) e->ended = true;
    const bool alive = impl.Find(id) != nullptr;
    impl.Compact();
    return alive ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (auto* e = _impl->Find(handle.id)) e->ended = true;
    _impl->Compact();
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& e : _impl->entries) if (e.ownerKey == owner) e.ended = true;
    _impl->Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const { return _impl->Find(handle.id) != nullptr; }

void RoutineRunner::Tick() {
    auto& impl = *_impl;
    ++impl.depth;
    const size_t count = impl.entries.size();
    for (size_t i = 0; i < count; ++i) {
        auto& e = impl.entries[i];
        if (e.ended) continue;
        if (!e.owner) {
            e.ended = true;
            continue;
        }
        if (Advance(e.handle, false)) impl.entries[i].ended = true;  // `e` may have moved
    }
    --impl.depth;
    impl.Compact();
}

void RoutineRunner::Clear() {
    for (auto& e : _impl->entries) e.ended = true;
    _impl->Compact();
}

}  // namespace engine
