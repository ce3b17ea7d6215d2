/*
 * Checks the text formatter in two ways: a table of templates goes through FormatWith with an
 * argument list, and a few calls go through Format, which takes the values directly. The rows fix
 * three outcomes: an indexed placeholder is replaced, one whose index has no argument becomes
 * empty text, and braces that form no valid placeholder stay as written.
 */
#include "platform/l10n/Format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Format;
using engine::FormatArg;

TEST(Format, FillsPlaceholdersAsTheTextsUseThem) {
    struct Case { const char* text; std::vector<FormatArg> args; const char* expected; };
    // Zeros in a format set a minimum number of digits, not a maximum: {0:00} turns 1 into 01 but
    // leaves 123 whole. The minus sign isn't counted, so -5 under {0:000} gives -005.
    const Case cases[] = {
        {"Level{0}Score", {12}, "Level12Score"},
        {"level_{0:00}_name", {1}, "level_01_name"},
        {"level_{0:00}_name", {0}, "level_00_name"},
        {"level_{0:00}_name", {12}, "level_12_name"},
        {"level_{0:00}_name", {123}, "level_123_name"},
        {"{0:000}", {-5}, "-005"},
        {"{0:00}", {3.7f}, "04"},
        {"{0:00}", {"ab"}, "ab"},
        {"{0:F1}", {9.96}, "10.0"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:f0}", {2.6f}, "3"},
        {"{0}", {0.6f}, "0.6"},
        {"{0}", {1.5}, "1.5"},
        {"{0}", {3.0f}, "3"},
        {"{0}", {-2147483647 - 1}, "-2147483648"},
        {"{0:X}", {255}, "255"},                  // unknown format: plain
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0} and {0}", {"a"}, "a and a"},
        {"Reach {0}: {1} points short", {"Level 1"}, "Reach Level 1:  points short"},   // missing argument
        {"{99999999999999999999999}", {"a"}, ""},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"}}{{", {}, "}{"},
        {"{", {"a"}, "{"},
        {"}", {"a"}, "}"},
        {"{x}", {"a"}, "{x}"},
        {"{0", {"a"}, "{0"},
        {"{0:00", {1}, "{0:00"},
        {"{ 0}", {"a"}, "{ 0}"},
        {"{-1}", {"a"}, "{-1}"},
        {"{:00}", {"a"}, "{:00}"},
        {"{0:{1}}", {"a", "b"}, "{0:b}"},
        {"{0}}", {"a"}, "a}"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FormatWith(c.text, c.args), c.expected) << c.text;
}

TEST(Format, TakesTextsNumbersAndNoArgumentsDirectly) {
    const std::string level = "Training Grounds";
    EXPECT_EQ(Format("{0}: {1} / {2} / {3:F1}", level, std::string_view("x"), 7L, 0.26f), "Training Grounds: x / 7 / 0.3");
    EXPECT_EQ(Format("stars{0}", 3u), "stars3");
    // The text is still parsed when no arguments are passed, so {0} vanishes and the space before
    // it stays.
    EXPECT_EQ(Format("no arguments {0}"), "no arguments ");
}

}  // namespace
