/*
 * Replaces, reads and sets aside whole files with POSIX calls and std::filesystem. Write fills a
 * temporary file beside the target and renames it over the target, carrying the first failing step
 * through as the result; RemoveLeftovers recognises such temporary files by the same name pattern.
 * Read sorts its result into four outcomes, and KeepAside renames a file the caller cannot use.
 */
#include "platform/core/DurableFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine::DurableFile {

namespace fs = std::filesystem;

namespace {
constexpr const char* TemporaryInfix = ".tmp-";
constexpr mode_t NewFileMode = 0600;

// Reads errno, so it must run before another call can overwrite it.
Failure Errno(const char* step) { return {step, std::error_code(errno, std::system_category())}; }

bool WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        // write may take only part of the text: of 10000 bytes, a return of 4096 leaves 5904 for
        // the next round.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so one is supplied for the caller's Errno.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The permission bits of the file being replaced, or those of a new file.
mode_t ModeToKeep(const fs::path& file) {
    struct stat existing {};
    return ::stat(file.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode;
}
}  // namespace

std::optional<Failure> Write(const fs::path& file, const std::string& text) {
    // mkostemp opens with O_CREAT | O_EXCL: a name that exists already, a link included, is
    // never opened, so each write has a file no other writer can touch.
    std::string temporary = file.string() + TemporaryInfix + "XXXXXX";
    // Fills in the six X's in place, so temporary then holds the real name for rename and unlink.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Errno("create");
    std::optional<Failure> failure;
    if (::fchmod(fd, ModeToKeep(file)) != 0) failure = Errno("set permissions");
    if (!failure && !WriteAll(fd, text)) failure = Errno("write");
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    if (!failure && ::fsync(fd) != 0) failure = Errno("sync");
    // Closes after a failed step too, without replacing the failure already noted.
    if (::close(fd) != 0 && !failure) failure = Errno("close");
    if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) failure = Errno("rename");
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename is a change to the folder, so it is durable only once the folder itself is
    // synced.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Errno("open folder");
    if (::fsync(dir) != 0) failure = Errno("sync folder");
    ::close(dir);
    return failure;
}

void RemoveLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + TemporaryInfix;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The 6 matches the X's that mkostemp replaces, so a longer or shorter suffix is left
        // alone.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) fs::remove(it->path(), ec);
    }
}

Contents Read(const fs::path& file) {
    Contents contents;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        // A missing file (or folder above it) is not an error; anything else that stops the
        // look (a folder that may not be searched) makes the file unreadable, not absent.
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
            contents.outcome = Contents::Outcome::Unreadable;
            contents.error = ec;
        }
        return contents;
    }
    if (!fs::is_regular_file(status)) {
        contents.outcome = Contents::Outcome::NotAFile;
        return contents;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    bool read = fd >= 0;
    for (char buffer[16384]; read;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // 0 is the end of the file; a negative count leaves read false, with errno kept for
            // the outcome below.
            read = n == 0;
            break;
        }
        contents.text.append(buffer, static_cast<size_t>(n));
    }
    if (!read) {
        contents.outcome = Contents::Outcome::Unreadable;
        contents.error = std::error_code(errno, std::system_category());
        contents.text.clear();
    } else {
        contents.outcome = Contents::Outcome::Read;
    }
    // Closed last, since close could change errno.
    if (fd >= 0) ::close(fd);
    return contents;
}

std::string KeepAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside;
    for (int n = 0; n < 100; ++n) {
        aside = file;
        aside += n == 0 ? ".corrupt" : ".corrupt" + std::to_string(n);
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file, aside, ec);
    if (ec) return "could not keep it aside (" + ec.message() + ")";
    return "kept as " + aside.filename().string();
}

}  // namespace engine::DurableFile
