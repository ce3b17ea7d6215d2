#include "platform/core/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::DurableFile {

namespace fs = std::filesystem;

namespace {
std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::optional<std::string> Write(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText("create");
    std::optional<std::string> error;
    if (!WriteAll(fd, text)) error = ErrnoText("write");
    if (!error && ::fsync(fd) != 0) error = ErrnoText("sync");
    if (::close(fd) != 0 && !error) error = ErrnoText("close");
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = ErrnoText("rename");
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return ErrnoText("open folder");
    if (::fsync(dir) != 0) error = ErrnoText("sync folder");
    ::close(dir);
    return error;
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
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
