/*
 * Expands placeholders in one left-to-right pass over the text. FormatWith copies plain characters
 * and hands each opening brace to Placeholder, which picks the argument and has it append itself
 * to the same output string. Numbers then choose between fixed, zero-padded and plain forms.
 * Inserted text is not scanned again, so braces inside an argument come out unchanged.
 */
#include "platform/l10n/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace engine {

namespace {

constexpr int MaxDecimals = 30;

template <typename T>
void AppendChars(std::string& out, T value, auto... style) {
    // Large enough for the longest fixed double: a sign, 309 digits, the point and MaxDecimals
    // decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, style...);
    if (result.ec == std::errc()) out.append(buffer, result.ptr);
}

void AppendZeroPadded(std::string& out, long long value, size_t width) {
    // Negating in unsigned arithmetic also works for the smallest long long, whose magnitude does
    // not fit a long long.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    AppendChars(digits, magnitude);
    if (value < 0) out += '-';
    // The sign is not counted in the width: -5 with "00" gives "-05".
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

// "F" or "f" and a count of decimals.
std::optional<int> FixedDecimals(std::string_view format) {
    if (format.size() < 2 || (format[0] != 'F' && format[0] != 'f')) return std::nullopt;
    int decimals = 0;
    const auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    // Trailing characters disqualify the format, so "F2x" falls back to the plain form.
    if (ec != std::errc() || end != format.data() + format.size() || decimals > MaxDecimals) return std::nullopt;
    return decimals;
}

bool AllZeros(std::string_view format) { return !format.empty() && format.find_first_not_of('0') == std::string_view::npos; }

std::optional<long long> Whole(long long value) { return value; }

// A real number written with zeros only is rounded to a whole number, halves away from zero.
std::optional<long long> Whole(double value) {
    // The limit lies just under 2^63, so the rounded result fits a long long.
    if (!std::isfinite(value) || std::abs(value) >= 9.2e18) return std::nullopt;
    return std::llround(value);
}

// The plain branch keeps T, so a float is written in its own shortest form: 0.1f gives "0.1", not
// the longer digits of its double value. Infinity and NaN also end there under a zeros format,
// because Whole returns nothing.
template <typename T>
void AppendNumber(std::string& out, T value, std::string_view format) {
    if (const auto decimals = FixedDecimals(format))
        AppendChars(out, static_cast<double>(value), std::chars_format::fixed, *decimals);
    else if (const auto whole = AllZeros(format) ? Whole(value) : std::nullopt)
        AppendZeroPadded(out, *whole, format.size());
    else
        AppendChars(out, value);
}

// Reads a placeholder "{digits[:format]}" that starts at text[open]; returns the position of its
// closing brace, or nothing when the brace starts no placeholder.
std::optional<size_t> Placeholder(std::string_view text, size_t open, std::span<const FormatArg> args, std::string& out) {
    const size_t digitsEnd = text.find_first_not_of("0123456789", open + 1);
    if (digitsEnd == open + 1 || digitsEnd == std::string_view::npos) return std::nullopt;
    size_t close = digitsEnd;
    std::string_view format;
    if (text[digitsEnd] == ':') {
        // Stopping at either brace keeps a format from running into a later placeholder; an
        // opening brace found first means this is no placeholder.
        close = text.find_first_of("{}", digitsEnd + 1);
        if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
        format = text.substr(digitsEnd + 1, close - digitsEnd - 1);
    }
    if (text[close] != '}') return std::nullopt;

    size_t index = 0;
    const bool parsed = std::from_chars(text.data() + open + 1, text.data() + digitsEnd, index).ec == std::errc();
    // The closing position is returned even when the index is too large or has no argument, so the
    // placeholder vanishes from the output.
    if (parsed && index < args.size()) args[index].AppendTo(out, format);
    return close;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    std::visit(
        [&](auto value) {
            if constexpr (std::is_same_v<decltype(value), std::string_view>)
                out += value;
            else
                AppendNumber(out, value, format);
        },
        _value);
}

std::string FormatWith(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" instead of the
        // argument.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
        } else if (const auto close = c == '{' ? Placeholder(text, i, args, out) : std::nullopt) {
            // Lands on the closing brace; the loop's increment steps past it.
            i = *close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
