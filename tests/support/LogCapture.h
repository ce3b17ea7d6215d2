#pragma once

#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::test {

// Collects the lines logged at `least` or above (warnings and errors unless told) while it
// lives, in place of the usual output.
struct LogCapture {
    explicit LogCapture(LogLevel least = LogLevel::Warning)
        : _previous(Log::SetSink([this, least](LogLevel level, std::string_view line) {
              if (level >= least) lines.emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines contain `part`.
    int Count(std::string_view part) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};

}  // namespace engine::test
