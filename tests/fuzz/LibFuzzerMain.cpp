// The libFuzzer entry point of one target, chosen when it is built (ATHLETE_FUZZ_TARGET).
#include "fuzz/FuzzTargets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: the engine's registries are function statics made after the
    // harness, so at exit they would be gone before its destructor ran. Only its folder
    // of links is removed then.
    static engine::fuzz::FuzzHarness* harness = [] {
        auto* made = new engine::fuzz::FuzzHarness;
        std::atexit([] { harness->RemoveFolder(); });
        return made;
    }();
    static const engine::fuzz::FuzzTarget* target = [] {
        const auto* found = engine::fuzz::FindFuzzTarget(ATHLETE_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target '%s'\n", ATHLETE_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    target->run(*harness, {reinterpret_cast<const char*>(data), size});
    return 0;
}
