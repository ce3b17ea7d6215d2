/*
 * Sends each message through Write, which hands it to the installed sink or, when there is none,
 * prints it to stderr.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

void Write(LogLevel level, std::string_view message) {
    // A sink receives every level, Info included even when quiet is set.
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level == LogLevel::Info && Quiet()) return;
    // Indexed by LogLevel, so the order must match the enum. The precision in %.*s is needed
    // because a string_view need not end in a null.
    static constexpr const char* Prefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", Prefix[static_cast<int>(level)], static_cast<int>(message.size()), message.data());
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

}  // namespace engine
