#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// JSON paths ("/achievements/a/note") for one log line: the first three, then how many more.
inline std::string ListOfJsonPaths(const std::vector<std::string>& paths) {
    constexpr std::size_t Shown = 3;
    std::string list;
    for (std::size_t i = 0; i < paths.size() && i < Shown; ++i) list += (i ? ", " : "") + paths[i];
    if (paths.size() > Shown) list += " and " + std::to_string(paths.size() - Shown) + " more";
    return list;
}

}  // namespace engine
