// Plays every mode of the game headless with random input, faster than real time, and says
// what went wrong: soak [--seed N] [--minutes M] [--mode NAME]...
#include "platform/core/Log.h"
#include "soak/SoakModes.h"
#include "soak/SoakRun.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Returns 2 so that main can hand the result straight back as the exit status, apart from the 1
// that means findings. A null problem prints the usage text alone, as for --help.
int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "soak: %s\n", problem);
    std::fprintf(stderr,
                 "usage: soak [--seed N] [--minutes M] [--mode NAME]...\n"
                 "  --seed N      random input from seed N (default 1)\n"
                 "  --minutes M   game minutes per mode (default 1; fractions allowed)\n"
                 "  --mode NAME   soak only this mode (repeatable); the modes:\n");
    // Names and descriptions are string views, which need not end in a null character, so each is
    // printed with its length as an int precision.
    for (const soak::Mode& mode : soak::Modes())
        std::fprintf(stderr, "    %-20.*s %.*s\n", static_cast<int>(mode.name.size()), mode.name.data(),
                     static_cast<int>(mode.description.size()), mode.description.data());
    return 2;
}

// strtod stops at the first character it cannot use: "abc" leaves end at text, and "5x" leaves it
// on the x, so both are refused. The last test drops negatives and NaN. out is written even on
// failure, so use it only after true.
bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    double seed = 1, minutes = 1;
    std::vector<const soak::Mode*> modes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage(nullptr);
        if (i + 1 >= argc) return Usage(("missing value after " + std::string(arg)).c_str());
        const char* value = argv[++i];
        if (arg == "--seed") {
            // A fraction does not survive the cast: 1.5 becomes 1, differs and is refused.
            if (!ParseNumber(value, seed) || seed != static_cast<unsigned>(seed)) return Usage("--seed wants a whole number");
        } else if (arg == "--minutes") {
            if (!ParseNumber(value, minutes)) return Usage("--minutes wants a number");
        } else if (arg == "--mode") {
            const soak::Mode* mode = soak::FindMode(value);
            if (!mode) return Usage(("no mode \"" + std::string(value) + "\"").c_str());
            // Modes run in the order given, and a name given twice runs twice.
            modes.push_back(mode);
        } else {
            return Usage(("unknown option " + std::string(arg)).c_str());
        }
    }
    engine::Log::SetQuiet(true);
    // Keeps addresses of the elements, so they have to outlive the loop below.
    if (modes.empty())
        for (const soak::Mode& mode : soak::Modes()) modes.push_back(&mode);

    int faulty = 0;
    for (const soak::Mode* mode : modes) {
        // The mode and seed go out first: a crash leaves them as the last line.
        std::printf("soak: %-20.*s seed %u: ", static_cast<int>(mode->name.size()), mode->name.data(), static_cast<unsigned>(seed));
        // The text has no newline yet and could otherwise sit in the buffer during the run.
        std::fflush(stdout);
        const soak::ModeReport report = soak::SoakMode(*mode, static_cast<unsigned>(seed), static_cast<float>(minutes * 60));
        const int name = static_cast<int>(report.mode.size());
        std::printf("%7.1f game-min in %6.1f s (%5.1fx real time), %d launch%s: %s\n", report.gameSeconds / 60,
                    report.wallSeconds, report.gameSeconds / report.wallSeconds, report.launches,
                    report.launches == 1 ? "" : "es", report.findings.empty() ? "clean" : "FAULT");
        for (const soak::Finding& finding : report.findings)
            std::printf("soak: FAULT in mode %.*s, seed %u, at %.2f s of game time: %s\n", name, report.mode.data(),
                        report.seed, finding.gameTime, finding.what.c_str());
        if (!report.findings.empty()) {
            // The extra 0.01 minutes (0.6 s) outweighs the rounding to two decimals. A finding at
            // 80 s is 1.333 minutes; "1.33" would stop at 79.8 s, before it, while "1.34" runs to
            // 80.4 s.
            std::printf("soak:   again with: soak --mode %.*s --seed %u --minutes %.2f\n", name, report.mode.data(), report.seed,
                        report.gameSeconds / 60 + 0.01);
            // Counts modes, not findings.
            ++faulty;
        }
        std::fflush(stdout);
    }
    // The temporary string lives until printf returns, so its c_str() stays valid for the call.
    std::printf("soak: %s\n", faulty ? (std::to_string(faulty) + " of " + std::to_string(modes.size()) + " modes faulty").c_str()
                                     : "every mode clean");
    return faulty ? 1 : 0;
}
