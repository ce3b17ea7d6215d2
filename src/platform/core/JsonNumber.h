#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// The JSON value as a T, or none when it is not a number or its value does not fit
// in T (a cast would be undefined). A real read into an integer is truncated.
template <class T>
std::optional<T> JsonNumberAs(const nlohmann::json& j) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(u)) return std::nullopt;
        }
        return static_cast<T>(u);
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(i)) return std::nullopt;
        }
        return static_cast<T>(i);
    }
    if (!j.is_number_float()) return std::nullopt;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        const double whole = std::trunc(d);
        // Limits::max() + 1 is a power of two, so it is exact as a double.
        if (whole < static_cast<double>(Limits::min()) || whole >= static_cast<double>(Limits::max()) + 1.0)
            return std::nullopt;
        return static_cast<T>(whole);
    } else {
        if (std::abs(d) > static_cast<double>(Limits::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

}  // namespace engine
