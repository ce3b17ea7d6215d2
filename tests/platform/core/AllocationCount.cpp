/*
 * Replaces the global operator new and delete so that heap requests reach the count running on the
 * calling thread. The new forms go through Allocate, which calls Note before it takes memory; the
 * delete forms all end in free. A count collects between Resume and Pause and keeps its totals
 * across pauses.
 */
#include "platform/core/AllocationCount.h"

#include "platform/core/ForeignAllocations.h"

#include <cstdlib>
#include <new>

namespace engine::test {

namespace {
// Per thread: the driver's worker threads stay out of the count.
thread_local AllocationCount* running = nullptr;
}  // namespace

// Counts do not nest: resuming one while another runs on this thread takes over from it.
void AllocationCount::Resume() { running = this; }

void AllocationCount::Pause() {
    // Pausing or destroying a count that is not running must leave the running one alone.
    if (running == this) running = nullptr;
}

void AllocationCount::Note(std::size_t size) {
    // Runs inside operator new, so anything here that allocated through new would recurse.
    if (!running || ForeignAllocations::Inside()) return;
    ++running->_allocations;
    // Adds the size asked for, before any rounding up for alignment.
    running->_bytes += size;
}

}  // namespace engine::test

namespace {
void* Allocate(std::size_t size, std::size_t alignment = 0) noexcept {
    engine::test::AllocationCount::Note(size);
    // malloc(0) may return null, which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // The size is rounded up to a multiple of the alignment: 100 bytes at alignment 64 become 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    void* p = Allocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

// Every replaceable form, so none bypasses the count or frees what another form allocated.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(size, static_cast<std::size_t>(a)); }

// free accepts memory from both malloc and aligned_alloc, so the forms below can ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
