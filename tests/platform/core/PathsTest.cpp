/*
 * Checks where saves may go: the permissions of the data folder and the lock that keeps two
 * running copies from saving to the same one. The fixture supplies a temporary folder and
 * redirects the log into a list. The lock test holds the lock through a descriptor of its own,
 * then closes it and calls SetDataDir again, which is when saving becomes possible.
 */
#include "platform/core/Paths.h"

#include "platform/core/Log.h"
#include "platform/core/SaveStatus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Paths;

class PathsTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so TearDown must put the previous one back before the fixture is
        // destroyed.
        _previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { _log.emplace_back(line); });
    }
    void TearDown() override { engine::Log::SetSink(std::move(_previousSink)); }
    // Masks off the file type bits and keeps the permissions. A path that cannot be read gives 0,
    // which matches none of the expected modes.
    static unsigned Mode(const fs::path& path) {
        struct stat s {};
        return ::stat(path.c_str(), &s) == 0 ? s.st_mode & 07777 : 0;
    }

    // Must stay above _dir, which refers to this folder's path; members are initialised in the
    // order they are declared.
    engine::test::TempFolder _folder{"paths-test"};
    const fs::path& _dir = _folder.Path();
    std::vector<std::string> _log;
    engine::Log::Sink _previousSink;
};

TEST_F(PathsTest, FoldersTheGameMakesArePrivateAndOnesThatExistKeepTheirPermissions) {
    // Set to something other than 0700, so a folder that already existed would show it if its mode
    // were changed.
    ASSERT_EQ(::chmod(_dir.c_str(), 0755), 0);
    Paths::SetDataDir(_dir / "made" / "data");
    ASSERT_TRUE(Paths::DataDirUsable());
    EXPECT_EQ(Mode(_dir), 0755u);
    EXPECT_EQ(Mode(_dir / "made"), 0700u);
    EXPECT_EQ(Mode(_dir / "made" / "data"), 0700u);
}

TEST_F(PathsTest, AFolderAnotherRunningCopyHoldsIsNotSavedToAndSaysSoOnce) {
    // The other copy's hold: a lock on its own open of the lock file conflicts with ours.
    const int other = ::open((_dir / Paths::LockFileName).c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    Paths::SetDataDir(_dir);
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::SetInt("Level1Score", 9000);
    // A second save attempt, so that the count below can show the warning is not repeated.
    engine::PlayerPrefs::SetInt("Level1Score", 9500);
    EXPECT_FALSE(Paths::DataDirUsable());
    EXPECT_EQ(engine::SaveStatus::Problem(), engine::SaveProblem::FolderInUse);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level1Score"), 9500) << "play goes on in memory";
    EXPECT_FALSE(fs::exists(_dir / engine::PlayerPrefs::FileName));
    int inUse = 0;
    for (const std::string& line : _log) inUse += line.find("another running copy") != std::string::npos;
    EXPECT_EQ(inUse, 1);

    ::close(other);  // that copy ends: the next start here saves
    Paths::SetDataDir(_dir);
    engine::PlayerPrefs::Reload();
    EXPECT_TRUE(Paths::DataDirUsable());
    EXPECT_EQ(engine::SaveStatus::Problem(), engine::SaveProblem::None);
    engine::PlayerPrefs::SetInt("Level1Score", 9000);
    EXPECT_TRUE(fs::exists(_dir / engine::PlayerPrefs::FileName));
}

}  // namespace
