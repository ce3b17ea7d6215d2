/*
 * Checks that JsonNumberAs gives a value when a JSON number fits the requested type and nullopt
 * otherwise, for numbers at the edges of the types and for values that are not numbers. One table
 * runs the same text through int, int64 and float.
 */
#include "platform/core/JsonNumber.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using engine::JsonNumberAs;
using nlohmann::json;

TEST(JsonNumber, ValuesThatFitConvertAndOthersGiveNone) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<std::int64_t> asInt64;
        std::optional<float> asFloat;
    };
    // Fractions are cut toward zero before the range counts: -7.9 gives -7, and 2147483647.5 still
    // fits an int. The smallest int is written as -2147483647 - 1 to keep the expression an int.
    const Case cases[] = {
        {"7", 7, 7, 7.0f},
        {"-2147483648", -2147483647 - 1, -2147483648LL, -2147483648.0f},
        {"2147483648", std::nullopt, 2147483648LL, 2147483648.0f},
        {"18446744073709551615", std::nullopt, std::nullopt, 18446744073709551615.0f},
        {"-7.9", -7, -7, -7.9f},
        {"2147483647.5", 2147483647, 2147483647, 2147483647.5f},
        {"1e30", std::nullopt, std::nullopt, 1e30f},
        {"9223372036854775807.0", std::nullopt, std::nullopt, 9223372036854775807.0f},  // 2^63 as a double
        {"-9223372036854775808.0", std::nullopt, INT64_MIN, -9223372036854775808.0f},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {"-1e39", std::nullopt, std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const json j = json::parse(c.text);
        EXPECT_EQ(JsonNumberAs<int>(j), c.asInt) << c.text;
        EXPECT_EQ(JsonNumberAs<std::int64_t>(j), c.asInt64) << c.text;
        EXPECT_EQ(JsonNumberAs<float>(j), c.asFloat) << c.text;
    }
    // A plain cast would turn 256 into 0 and -1 into the largest unsigned value; both must give
    // nothing instead.
    EXPECT_EQ(JsonNumberAs<std::uint8_t>(json(256)), std::nullopt);
    EXPECT_EQ(JsonNumberAs<unsigned>(json(-1)), std::nullopt);
    // The same 1e300 that float refuses fits a double.
    EXPECT_EQ(JsonNumberAs<double>(json::parse("1e300")), 1e300);
}

}  // namespace
