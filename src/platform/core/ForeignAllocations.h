#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// Marks what a system library allocates in this scope (a graphics driver creating or
// tearing down its context) as not ours to free: the leak checker ignores it. Those
// libraries keep such memory until the process ends and are unloaded before the check,
// so their allocations could not be told apart from ours afterwards.
class ForeignAllocations {
public:
    ForeignAllocations() {
        ++_depth;
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~ForeignAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        --_depth;
    }
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;

    // True inside such a scope on this thread: a count of our own allocations leaves it out.
    static bool Inside() { return _depth > 0; }

private:
    static inline thread_local int _depth = 0;
};

}  // namespace engine
