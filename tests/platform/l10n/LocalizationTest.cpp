/*
 * Checks table lookup by language, the fallback to English and what gets logged when a key or
 * table can't be used. The fixture points the global assets folder at a fresh temporary one and
 * collects log lines, and each test writes its JSON tables before the first lookup that needs
 * them. The last two tests go back to the real assets folder to check the shipped string table
 * itself.
 */
#include "platform/l10n/Localization.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/l10n/Format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Localization;
using engine::LogLevel;

// Assets in a temporary folder, the log captured.
class LocalizationTest : public testing::Test {
protected:
    void SetUp() override {
        _previousAssets = engine::Paths::Assets();
        std::string pattern = (fs::temp_directory_path() / "l10n-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable string, and pattern holds
        // the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        fs::create_directories(_dir / "strings");
        engine::Paths::SetAssetsDir(_dir);
        Localization::Reload();
        // Installed last, so that lines logged while the fixture is being set up don't count in a
        // test. The line is copied because a string_view doesn't own its text.
        _previousSink = engine::Log::SetSink([this](LogLevel level, std::string_view line) {
            _log.emplace_back(level, std::string(line));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be replaced before the fixture is
        // destroyed. The folder and language are global too and would otherwise carry over into
        // the next test.
        engine::Log::SetSink(std::move(_previousSink));
        engine::Paths::SetAssetsDir(_previousAssets);
        Localization::SetLanguage(Localization::FallbackLanguage);
        Localization::Reload();
        fs::remove_all(_dir);
    }
    void WriteTable(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a lookup reads it.
        std::ofstream(_dir / "strings" / (name + ".json"), std::ios::binary) << text;
    }

    fs::path _dir, _previousAssets;
    std::vector<std::pair<LogLevel, std::string>> _log;
    engine::Log::Sink _previousSink;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageThenEnglish) {
    WriteTable("Strings", R"({"en": {"pin_button": "Pin button", "stars0": "No stars"},
                              "de": {"pin_button": "Pin-Taste"}})");
    // The same key in a second table shows that tables don't share entries.
    WriteTable("Other", R"({"en": {"pin_button": "Other pin"}})");
    EXPECT_EQ(Localization::Get("Strings", "pin_button"), "Pin button");
    EXPECT_EQ(Localization::Get("Other", "pin_button"), "Other pin");

    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("Strings", "pin_button"), "Pin-Taste");
    EXPECT_EQ(Localization::Get("Strings", "stars0"), "No stars");
    // The table has no "fr" section, so English answers. Falling back is normal and logs nothing.
    Localization::SetLanguage("fr");
    EXPECT_EQ(Localization::Get("Strings", "pin_button"), "Pin button");
    EXPECT_TRUE(_log.empty());
}

TEST_F(LocalizationTest, AnUnknownKeyReadsAsItselfAndIsLoggedOnce) {
    WriteTable("Strings", R"({"en": {"pin_button": "Pin button"}})");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Localization::Get("Strings", "level_07_name"), "level_07_name");
        EXPECT_EQ(Localization::Get("Strings", "stars9"), "stars9");
    }
    // Six lookups of two unknown keys leave two warnings, in the order the keys were first asked
    // for.
    ASSERT_EQ(_log.size(), 2u);
    EXPECT_EQ(_log[0].first, LogLevel::Warning);
    EXPECT_NE(_log[0].second.find("\"level_07_name\""), std::string::npos) << _log[0].second;
    EXPECT_NE(_log[1].second.find("\"stars9\""), std::string::npos) << _log[1].second;
}

TEST_F(LocalizationTest, AMissingOrBrokenTableLogsOneErrorNamingItsFile) {
    // A null text means the file is never written, which is the missing table case.
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        {"Missing", nullptr},
        {"Truncated", R"({"en": {"pin_button": "Pin)"},
        {"Empty", ""},
        {"NotAnObject", R"(["pin_button"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) WriteTable(c.name, c.text);
        _log.clear();
        EXPECT_EQ(Localization::Get(c.name, "pin_button"), "pin_button");
        EXPECT_EQ(Localization::Get(c.name, "stars0"), "stars0");
        // Two different keys were asked for, yet there is one line: the error stands for the whole
        // table, and its keys add no warnings of their own.
        ASSERT_EQ(_log.size(), 1u);
        EXPECT_EQ(_log[0].first, LogLevel::Error);
        EXPECT_NE(_log[0].second.find(std::string(c.name) + ".json"), std::string::npos) << _log[0].second;
    }
}

TEST_F(LocalizationTest, EntriesThatAreNotTextAreLeftOutWithOneError) {
    WriteTable("Strings", R"({"en": {"pin_button": "Pin button", "stars0": 0, "stars1": null}, "de": []})");
    EXPECT_EQ(Localization::Get("Strings", "pin_button"), "Pin button");
    // Two entries that aren't text and a "de" section that isn't an object share one error. The
    // count is checked before stars0 is looked up, because that key was left out and its lookup
    // isn't part of this count.
    ASSERT_EQ(_log.size(), 1u);
    EXPECT_EQ(_log[0].first, LogLevel::Error);
    EXPECT_NE(_log[0].second.find("Strings.json"), std::string::npos) << _log[0].second;
    EXPECT_EQ(Localization::Get("Strings", "stars0"), "stars0");
}

TEST_F(LocalizationTest, TheShippedTableHasEveryKeyTheGameForms) {
    // Nothing has been looked up since the Reload in SetUp, so the first Get reads the shipped
    // table and not the temporary folder.
    engine::Paths::SetAssetsDir(_previousAssets);
    std::vector<std::string> keys = {
        "action_button", "left_thumbstick", "left_bumper", "right_bumper", "d-pad_down", "d-pad_up",
        "left_trigger", "right_trigger", "eye_button", "left_thumbstick_up", "left_thumbstick_down",
        "left_thumbstick_right", "and_hold_pin_button", "pin_button",
    };
    for (int stars = 0; stars <= 3; ++stars) keys.push_back(engine::Format("stars{0}", stars));
    // Gives level_00_name and level_01_name.
    for (int level = 0; level <= 1; ++level) keys.push_back(engine::Format("level_{0:00}_name", level));
    for (const std::string& key : keys) {
        const std::string text = Localization::Get("Strings", key);
        EXPECT_FALSE(text.empty()) << key;
        // An unknown key reads as itself, so a text equal to its key means the entry is missing.
        EXPECT_NE(text, key);
    }
    EXPECT_TRUE(_log.empty()) << _log.front().second;
}

TEST_F(LocalizationTest, TheShippedTableKeepsItsKeysSorted) {
    std::ifstream in(_previousAssets / "strings" / "Strings.json");
    // ordered_json keeps the order of the file. The plain json type sorts object keys as it
    // parses, so the check below would pass for a file in any order.
    const auto root = nlohmann::ordered_json::parse(in);
    for (const auto& [language, entries] : root.items()) {
        std::vector<std::string> keys;
        for (const auto& [key, text] : entries.items()) keys.push_back(key);
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << language;
    }
}

}  // namespace
