#pragma once

#include <cstddef>

namespace engine::test {

// Counts what this thread takes from the heap through operator new while the count runs,
// leaving out what a system library allocates inside ForeignAllocations scopes (the graphics
// driver's calls). Only a program linked with AllocationCount.cpp, which replaces the global
// operator new, counts anything.
class AllocationCount {
public:
    AllocationCount() = default;
    ~AllocationCount() { Pause(); }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    void Resume();
    void Pause();

    std::size_t Allocations() const { return _allocations; }
    std::size_t Bytes() const { return _bytes; }

    // Called by the replaced operator new.
    static void Note(std::size_t size);

private:
    std::size_t _allocations = 0;
    std::size_t _bytes = 0;
};

}  // namespace engine::test
