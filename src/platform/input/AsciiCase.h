#pragma once

#include <string_view>

namespace engine {

// Case-insensitive text matching for control paths and names, ASCII only, so no
// locale changes what a path means.
inline constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// `pattern` may hold '*' for any run of characters ("touch*").
inline constexpr bool GlobMatchesIgnoreCase(std::string_view pattern, std::string_view text) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return EqualsIgnoreCase(pattern, text);
    if (text.size() < star || !EqualsIgnoreCase(pattern.substr(0, star), text.substr(0, star))) return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (size_t from = star; from <= text.size(); ++from)
        if (GlobMatchesIgnoreCase(rest, text.substr(from))) return true;
    return false;
}

}  // namespace engine
