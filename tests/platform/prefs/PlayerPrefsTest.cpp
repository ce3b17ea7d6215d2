/*
 * Checks the saved key-value store against a real folder on disk: what is written, what a fresh
 * load gives back and what is logged when something goes wrong. The fixture points the data path
 * at a temporary folder and captures log lines, and tests damage the file by hand before loading
 * it. The store is shared static state, so a test loads its own folder before using it. Broken
 * content is moved aside, a file that can't be read is left alone, and failed writes keep the
 * values in memory.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SaveStatus.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PlayerPrefs;

// A fresh data folder per test, with the log captured.
class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink captures `this`, so TearDown must put the old one back before the fixture is
        // destroyed.
        _previousSink = engine::Log::SetSink([this](LogLevel level, std::string_view line) {
            _log.emplace_back(level, std::string(line));
        });
        engine::Paths::SetDataDir(_dir);
    }
    void TearDown() override { engine::Log::SetSink(std::move(_previousSink)); }

    fs::path File() const { return _dir / PlayerPrefs::FileName; }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Binary mode keeps the bytes exactly as given.
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Loads the folder's file afresh, as a new process would, and forgets the log so far.
    void Reload() {
        // Tests that check what the load itself logs call PlayerPrefs::Reload() directly, since
        // this helper clears those lines.
        PlayerPrefs::Reload();
        _log.clear();
    }
    int Count(LogLevel level) const {
        int n = 0;
        for (auto& [l, line] : _log) n += l == level;
        return n;
    }

    // Must stay above `_dir`, which refers to its path: members are initialised in the order they
    // are declared.
    engine::test::TempFolder _folder{"prefs-test"};
    const fs::path& _dir = _folder.Path();
    std::vector<std::pair<LogLevel, std::string>> _log;
    engine::Log::Sink _previousSink;
};

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveAFreshLoad) {
    Reload();
    PlayerPrefs::SetInt("Haptics", 0);
    // Written as a subtraction because 2147483648 doesn't fit an int, so the lowest value can't be
    // spelled as one negated int literal.
    PlayerPrefs::SetInt("Min", -2147483647 - 1);
    PlayerPrefs::SetInt("Max", 2147483647);
    PlayerPrefs::SetFloat("PlayerThemeValue", 0.6f);
    PlayerPrefs::SetFloat("Tiny", 1e-30f);
    PlayerPrefs::SetString("Name", "Zoë \"the\" flipper");
    PlayerPrefs::SetString("Empty", "");
    EXPECT_TRUE(_log.empty());

    // The first pass reads the values just set; the reload at the end of the body makes the second
    // pass read them from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after a fresh load");
        EXPECT_EQ(PlayerPrefs::GetInt("Haptics", 1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("Min"), -2147483647 - 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Max"), 2147483647);
        EXPECT_EQ(PlayerPrefs::GetFloat("PlayerThemeValue"), 0.6f);
        EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1e-30f);
        EXPECT_EQ(PlayerPrefs::GetString("Name"), "Zoë \"the\" flipper");
        // A stored empty text is a value, so the default "x" must not replace it.
        EXPECT_EQ(PlayerPrefs::GetString("Empty", "x"), "");
        EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
        Reload();
    }
    EXPECT_TRUE(_log.empty());
    // 0.6f widened to double prints as 0.6000000238..., so finding 0.6 directly followed by a
    // comma shows the short form was written.
    EXPECT_NE(Read(File()).find("0.6,"), std::string::npos) << "floats are stored in their short form";
    // The temporary file used for writing must not be left behind.
    EXPECT_FALSE(fs::exists(_dir / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, AbsentKeysReadAsTheCallersDefault) {
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundVolume"));
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerShoesIndex", 2), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Name", "none"), "none");
}

TEST_F(PlayerPrefsTest, AMissingFileIsOneInfoLineAndTheFirstWriteCreatesIt) {
    PlayerPrefs::Reload();
    // Stops here if the count is wrong, because the next line indexes the log.
    ASSERT_EQ(_log.size(), 1u);
    EXPECT_EQ(_log[0].first, LogLevel::Info);
    // Loading alone must not create the file.
    EXPECT_FALSE(fs::exists(File()));

    PlayerPrefs::SetInt("Level1Score", 7000);
    EXPECT_EQ(nlohmann::json::parse(Read(File())), nlohmann::json({{"Level1Score", 7000}}));
}

TEST_F(PlayerPrefsTest, AnUnreadableFileLoadsEmptyWithOneWarningAndIsKeptAside) {
    const std::string cases[] = {
        "",                                   // empty
        "{\"Level1Score\": 7000, \"Hapt",     // truncated
        "not json at all",
        "[1, 2, 3]",                          // JSON, but not an object
        std::string("\0\xff\x01", 3),         // binary junk
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Starts each case with an empty folder. A file kept aside by the case before would push
        // this one to a numbered name, and the check on prefs.json.corrupt would read the wrong
        // text.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        WriteFile(text);
        _log.clear();
        PlayerPrefs::Reload();

        ASSERT_EQ(_log.size(), 1u);
        EXPECT_EQ(_log[0].first, LogLevel::Warning);
        // The warning has to name the full path, so a player or maintainer can find the file.
        EXPECT_NE(_log[0].second.find(File().string()), std::string::npos) << _log[0].second;
        EXPECT_FALSE(PlayerPrefs::HasKey("Level1Score"));
        EXPECT_EQ(Read(_dir / "prefs.json.corrupt"), text) << "nothing of the old file is lost";

        PlayerPrefs::SetInt("Haptics", 0);
        // The write above made a new valid file, so this load must be silent; a second warning
        // would mean the broken one was still in place.
        Reload();
        EXPECT_TRUE(_log.empty());
        EXPECT_EQ(PlayerPrefs::GetInt("Haptics", 1), 0);
    }
}

TEST_F(PlayerPrefsTest, AFolderInThePlaceOfTheFileIsMovedAsideInsteadOfStoppingTheGame) {
    // The inner folder makes the directory non-empty, so the check below shows that it was moved
    // with its contents and not deleted and made anew.
    fs::create_directories(File() / "inside");
    PlayerPrefs::Reload();
    EXPECT_EQ(Count(LogLevel::Warning), 1);
    EXPECT_TRUE(fs::is_directory(_dir / "prefs.json.corrupt" / "inside"));
    PlayerPrefs::SetInt("Haptics", 0);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Haptics", 1), 0);
}

TEST_F(PlayerPrefsTest, ASecondCorruptFileDoesNotReplaceTheFirstKeptAside) {
    WriteFile("first");
    PlayerPrefs::Reload();
    // The first load moved the broken file away, so this creates a new one under the normal name.
    WriteFile("second");
    PlayerPrefs::Reload();
    EXPECT_EQ(Read(_dir / "prefs.json.corrupt"), "first");
    EXPECT_EQ(Read(_dir / "prefs.json.corrupt1"), "second");
}

TEST_F(PlayerPrefsTest, WritingOneKeyKeepsEveryOtherEntry) {
    // "Unknown" stands for an entry that no setter here touches; it has to survive the rewrite as
    // well.
    WriteFile(R"({"Level1Score": 6000, "SoundVolume": 0.25, "Name": "a", "Unknown": -3})");
    Reload();
    PlayerPrefs::SetInt("Level2Score", 100);
    PlayerPrefs::SetInt("Level1Score", 6500);

    // Compares parsed JSON, not text, so key order and spacing don't matter.
    const auto stored = nlohmann::json::parse(Read(File()));
    EXPECT_EQ(stored, nlohmann::json::parse(
        R"({"Level1Score": 6500, "Level2Score": 100, "SoundVolume": 0.25, "Name": "a", "Unknown": -3})"));
}

// A JSON text of `depth` nested arrays.
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(PlayerPrefsTest, ValuesThatAreNeitherNumbersNorTextsAreLeftOutWithOneWarning) {
    WriteFile(R"({"Level1Score": 6000, "Name": "a", "Flag": true, "Nothing": null, "List": [1], "Table": {"x": 1},
                  "a/b": false, "Deep": )" + NestedArrays(50000) + "}");
    PlayerPrefs::Reload();
    ASSERT_EQ(_log.size(), 1u);
    EXPECT_EQ(_log[0].first, LogLevel::Warning);
    EXPECT_NE(_log[0].second.find(File().string()), std::string::npos) << _log[0].second;
    // Six entries are dropped. The message names the first three in byte order, where capitals
    // come before small letters, and counts Nothing, Table and a/b as the 3 more.
    EXPECT_NE(_log[0].second.find("left out: /Deep, /Flag, /List and 3 more"), std::string::npos) << _log[0].second;
    for (const char* key : {"Flag", "Nothing", "List", "Table", "a/b", "Deep"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    PlayerPrefs::SetInt("Level2Score", 100);  // the write that used to run out of stack
    // The left-out entries are gone from the file after this write, which is why the load below
    // has nothing to warn about.
    EXPECT_EQ(nlohmann::json::parse(Read(File())),
              nlohmann::json::parse(R"({"Level1Score": 6000, "Level2Score": 100, "Name": "a"})"));
    Reload();
    EXPECT_TRUE(_log.empty());
}

TEST_F(PlayerPrefsTest, ATextThatIsNotUtf8IsStoredWithoutLosingTheFile) {
    Reload();
    PlayerPrefs::SetInt("Level1Score", 6000);
    // JSON text must be UTF-8, and the byte ff can never occur in it.
    PlayerPrefs::SetString("Name", "bad \xff byte");
    Reload();
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Level1Score"), 6000);
    // The bad byte comes back as the UTF-8 bytes of U+FFFD, the replacement character, while the
    // text around it is kept.
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "bad \xef\xbf\xbd byte");
}

TEST_F(PlayerPrefsTest, AValueOfAnotherTypeReadsAsTheDefault) {
    // Big is 2 to the 32nd: cut to 32 bits it would read as 0, so the default shows that the range
    // is checked first.
    WriteFile(R"({"Int": 3, "Float": 0.5, "String": "7", "Big": 4294967296, "Negative": -4294967296,
                  "Huge": 1e300})");
    Reload();
    // Each row holds what the three getters should return; -1 and "-" are the defaults passed in,
    // so they mean "not readable as this type". The Int row shows that a whole number isn't
    // converted to float either.
    struct Case { const char* key; int asInt; float asFloat; const char* asString; };
    const Case cases[] = {
        {"Int", 3, -1, "-"},
        {"Float", -1, 0.5f, "-"},
        {"String", -1, -1, "7"},
        {"Big", -1, -1, "-"},       // outside 32 bits
        {"Negative", -1, -1, "-"},
        {"Huge", -1, -1, "-"},      // outside float range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The key exists even where no getter can read its value, so HasKey doesn't promise a
        // usable one.
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1), c.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "-"), c.asString);
    }
    EXPECT_TRUE(_log.empty());
}

TEST_F(PlayerPrefsTest, AnotherTypeWrittenUnderAKeyReplacesTheOldValue) {
    Reload();
    PlayerPrefs::SetInt("SoundVolume", 1);
    PlayerPrefs::SetFloat("SoundVolume", 0.5f);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume", 1), 0.5f);
    // The old int must not linger beside the float: the key holds one value of one type.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundVolume", -1), -1);
}

TEST_F(PlayerPrefsTest, AFailedWriteIsLoggedOnceKeepsTheValueInMemoryAndIsShownUntilAWriteWorks) {
    Reload();
    // Made after the load, so the load doesn't see the folder and move it aside.
    fs::create_directory(File());  // a folder where the file goes: the rename over it fails
    PlayerPrefs::SetInt("Level1Score", 9000);
    ASSERT_EQ(Count(LogLevel::Error), 1);
    EXPECT_NE(_log.back().second.find("prefs.json"), std::string::npos) << _log.back().second;
    // The value set must stay readable although it never reached the disk.
    EXPECT_EQ(PlayerPrefs::GetInt("Level1Score"), 9000);
    EXPECT_EQ(engine::SaveStatus::Problem(), engine::SaveProblem::WriteFailed);

    PlayerPrefs::SetInt("Level1Score", 9500);
    EXPECT_EQ(Count(LogLevel::Error), 1) << "the same failure again is not said again";

    // Works because the folder is empty; fs::remove doesn't delete one with contents.
    fs::remove(File());
    PlayerPrefs::SetInt("Haptics", 0);
    EXPECT_EQ(engine::SaveStatus::Problem(), engine::SaveProblem::None);
    Reload();
    // Only Haptics was set after the folder was removed, so a write stores the whole set,
    // including the score that failed to save earlier.
    EXPECT_EQ(PlayerPrefs::GetInt("Level1Score"), 9500);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadStaysAsItIsAndIsNotWrittenOver) {
    const std::string saved = R"({"Level1Score": 7000})";
    WriteFile(saved);
    // The block runs in a child process, so its changes to the store, the log and the save status
    // don't reach this one. Failed expectations there wouldn't be reported here either, so the
    // results are gathered in bools and passed out as the exit code.
    EXPECT_EXIT(
        {
            engine::test::LoseReadPermission(File());
            PlayerPrefs::Reload();
            PlayerPrefs::SetInt("Haptics", 0);
            PlayerPrefs::SetInt("Level1Score", 100);
            const bool said = Count(LogLevel::Warning) == 1 && _log.front().second.find(File().string()) != std::string::npos &&
                              _log.front().second.find("Permission denied") != std::string::npos;
            const bool playsOn = PlayerPrefs::GetInt("Haptics", 1) == 0 && PlayerPrefs::GetInt("Level1Score") == 100;
            const bool shown = engine::SaveStatus::Problem() == engine::SaveProblem::FileUnreadable;
            ::_exit(said && playsOn && shown ? 0 : 1);  // no exit handlers: the parent's threads are not here
        },
        testing::ExitedWithCode(0), "");
    // Checked in the parent, on disk: the two sets in the child must not have replaced scores that
    // it couldn't read.
    EXPECT_EQ(Read(File()), saved);
    EXPECT_FALSE(fs::exists(_dir / "prefs.json.corrupt"));
}

TEST_F(PlayerPrefsTest, ADataFolderThatCannotBeMadeIsSaidOnceAndWritesStayInMemory) {
    const fs::path blocked = _dir / "file";
    std::ofstream(blocked) << "a file where the data folder should be";
    // The data path now names a regular file, so no folder can be created there. This replaces the
    // path chosen in SetUp, which sets it again for the next test.
    engine::Paths::SetDataDir(blocked);
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("Level1Score", 9000);
    PlayerPrefs::SetString("Name", "A");
    EXPECT_FALSE(engine::Paths::DataDirUsable());
    // Two writes follow the load, yet there is one warning and no error: the unusable folder is
    // reported once and not again as a failed write for each key.
    EXPECT_EQ(Count(LogLevel::Error), 0);
    ASSERT_EQ(Count(LogLevel::Warning), 1);
    EXPECT_NE(_log.front().second.find("nothing will be saved"), std::string::npos) << _log.front().second;
    EXPECT_EQ(PlayerPrefs::GetInt("Level1Score"), 9000);
}

}  // namespace
