#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace engine::test {

// Makes `file` unreadable to this process, as a file the player may not read is: mode 0, and,
// since root reads anything, a process running as root becomes the user nobody. Its folder is
// opened to everyone, so that only the file's own permission is missing. The change of user
// cannot be undone: call it only in a child process (the body of EXPECT_EXIT).
inline void LoseReadPermission(const std::filesystem::path& file) {
    constexpr uid_t Nobody = 65534;
    const bool ready = ::chmod(file.c_str(), 0) == 0 && ::chmod(file.parent_path().c_str(), 0777) == 0 &&
                       (::geteuid() != 0 || (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0));
    if (!ready) {
        std::perror("LoseReadPermission");
        ::_exit(2);
    }
}

}  // namespace engine::test
