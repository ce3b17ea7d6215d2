/*
 * Exercises durable writes on real files: permissions, links planted beside the target, leftover
 * temporary files and the outcomes of reading. Each test works in its own fixture's temporary
 * folder and inspects the result through the fixture's own Read and Mode, not through the code
 * under test.
 */
#include "platform/core/DurableFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::DurableFile::Write;

class DurableFileTest : public testing::Test {
protected:
    // A file that cannot be opened reads as empty text.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static unsigned Mode(const fs::path& path) {
        struct stat s {};
        // The mask drops the file type and keeps the permission bits; a failed stat gives 0, which
        // matches none of the expected modes.
        return ::stat(path.c_str(), &s) == 0 ? s.st_mode & 07777 : 0;
    }

    engine::test::TempFolder _folder{"durable-test"};
    // Refers into _folder, so it must stay declared after it.
    const fs::path& _dir = _folder.Path();
};

TEST_F(DurableFileTest, ANewFileIsPrivateAndAReplacedOneKeepsItsPermissions) {
    const fs::path file = _dir / "prefs.json";
    // Write's result tests true on failure, hence ASSERT_FALSE for success.
    ASSERT_FALSE(Write(file, "{}"));
    EXPECT_EQ(Mode(file), 0600u);
    for (unsigned mode : {0600u, 0640u, 0644u}) {
        SCOPED_TRACE(mode);
        // chmod ignores the umask, so the file has exactly this mode before it is replaced.
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_FALSE(Write(file, "{\"a\": 1}"));
        EXPECT_EQ(Mode(file), mode);
        EXPECT_EQ(Read(file), "{\"a\": 1}");
    }
}

TEST_F(DurableFileTest, AWriteNeverGoesThroughALinkBesideTheFile) {
    const fs::path file = _dir / "prefs.json", victim = _dir / "victim";
    std::ofstream(victim) << "someone else's";
    // If Write opened either name and followed the link, the victim's text would be overwritten.
    for (const char* name : {"prefs.json.tmp", "prefs.json.tmp-000000"}) fs::create_symlink(victim, _dir / name);
    ASSERT_FALSE(Write(file, "{}"));
    EXPECT_EQ(Read(victim), "someone else's");
    // symlink_status does not follow links, so a link left at the target would fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(Read(file), "{}");
}

TEST_F(DurableFileTest, LeftoversOfKilledWritesGoAndNothingElseDoes) {
    const fs::path file = _dir / "prefs.json";
    const char* leftovers[] = {"prefs.json.tmp-a1B2c3", "prefs.json.tmp-zzzzzz"};
    // Near misses: the file itself, another ending, a seven-character suffix where leftovers have
    // six, and another file's leftover.
    const char* others[] = {"prefs.json", "prefs.json.corrupt", "prefs.json.tmp-toolong", "games.json.tmp-a1B2c3"};
    for (const char* name : leftovers) std::ofstream(_dir / name) << "half";
    for (const char* name : others) std::ofstream(_dir / name) << "kept";
    engine::DurableFile::RemoveLeftovers(file);
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(_dir / name)) << name;
    for (const char* name : others) EXPECT_EQ(Read(_dir / name), "kept") << name;
}

TEST_F(DurableFileTest, ReadTellsAMissingFileFromOneThatIsNotAFile) {
    using Outcome = engine::DurableFile::Contents::Outcome;
    std::ofstream(_dir / "file") << "text";
    fs::create_directory(_dir / "folder");
    struct Case { fs::path path; Outcome outcome; std::string text; };
    // A path below a regular file cannot exist, so it counts as missing; only the folder is there
    // without being a file.
    for (const Case& c : {Case{_dir / "file", Outcome::Read, "text"}, Case{_dir / "none", Outcome::Missing, ""},
                          Case{_dir / "file" / "below", Outcome::Missing, ""}, Case{_dir / "folder", Outcome::NotAFile, ""}}) {
        SCOPED_TRACE(c.path.string());
        const auto contents = engine::DurableFile::Read(c.path);
        EXPECT_EQ(contents.outcome, c.outcome);
        EXPECT_EQ(contents.text, c.text);
    }
}

}  // namespace
