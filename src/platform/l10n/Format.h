#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of Format: a text, a whole number or a real number.
class FormatArg {
public:
    FormatArg(std::string_view text) : _value(text) {}
    FormatArg(const std::string& text) : _value(std::string_view(text)) {}
    FormatArg(const char* text) : _value(std::string_view(text ? text : "")) {}
    template <std::integral T>
    FormatArg(T number) : _value(static_cast<long long>(number)) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(bool) = delete;

    // Appends the value as the text after a placeholder's colon asks: "" plain, "00" zero-padded
    // whole number, "F2" fixed decimals. Any other format writes the plain form.
    void AppendTo(std::string& out, std::string_view format) const;

private:
    std::variant<std::string_view, long long, float, double> _value;
};

// Fills "{0}"-style placeholders: "{N}" is argument N, "{N:00}" pads a number with zeros to the
// width of the zeros, "{N:F1}" writes one decimal. "{{" and "}}" write one brace. A placeholder
// without its argument writes nothing; a brace that starts no placeholder is written as it is.
std::string FormatWith(std::string_view text, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatWith(text, list);
}

}  // namespace engine
