#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Store {
    fs::path path;
    json values = json::object();
    bool loaded = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The first free name beside the file (up to a hundred), so earlier kept-aside files survive too.
fs::path AsideName(const fs::path& path) {
    std::error_code ec;
    for (int n = 0;; ++n) {
        fs::path aside = path;
        aside += n == 0 ? ".corrupt" : ".corrupt" + std::to_string(n);
        if (!fs::exists(aside, ec) || n == 99) return aside;
    }
}

// Moves an unreadable file out of the way so that the next write does not destroy it.
std::string KeepAside(const fs::path& path) {
    const fs::path aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return "could not keep it aside (" + ec.message() + ")";
    return "kept as " + aside.filename().string();
}

json Load(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Log::Info("No preferences at " + path.string() + " yet; starting empty");
        return json::object();
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string problem;
    if (!in) {
        problem = "cannot be read";
    } else if (text.empty()) {
        problem = "is empty";
    } else {
        json parsed = json::parse(text, nullptr, /*allow_exceptions*/ false);
        if (parsed.is_object()) return parsed;
        problem = parsed.is_discarded() ? "is not valid JSON" : "does not hold a JSON object";
    }
    in.close();
    Log::Warning("Preferences file " + path.string() + " " + problem + "; " + KeepAside(path) +
                 ", starting empty");
    return json::object();
}

Store& Loaded() {
    Store& store = TheStore();
    if (!store.loaded) {
        store.path = Paths::DataDir() / PlayerPrefs::FileName;
        store.values = Load(store.path);
        store.loaded = true;
    }
    return store;
}

const json* Find(const std::string& key) {
    const json& values = Loaded().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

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

// Writes text to path so that after a crash either the old or the new file is there, whole.
std::optional<std::string> WriteDurably(const fs::path& path, const std::string& text) {
    fs::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText("create");
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::optional<std::string> error;
    if (!written) error = ErrnoText("write");
    if (::close(fd) != 0 && !error) error = ErrnoText("close");
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = ErrnoText("rename");
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return ErrnoText("open folder");
    const bool synced = ::fsync(dir) == 0;
    if (!synced) error = ErrnoText("sync folder");
    ::close(dir);
    return error;
}

void Set(const std::string& key, json value) {
    Store& store = Loaded();
    store.values[key] = std::move(value);
    // Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole file.
    const std::string text = store.values.dump(2, ' ', false, json::error_handler_t::replace);
    if (auto error = WriteDurably(store.path, text))
        Log::Error("Could not save preferences to " + store.path.string() + " (" + *error + ")");
}

// The double nearest to the float's shortest decimal form, so the file reads 0.6, not 0.60000002.
double ShortestDecimal(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = value;
    std::from_chars(text, end, result);
    return result;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const json* value = Find(key);
    if (!value || !value->is_number_integer()) return defaultValue;
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : defaultValue;
    }
    const auto i = value->get<std::int64_t>();
    const bool fits = i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(i) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const json* value = Find(key);
    if (!value || !value->is_number_float()) return defaultValue;
    const double d = value->get<double>();
    return std::abs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, ShortestDecimal(value)); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::Reload() {
    TheStore().loaded = false;
    Loaded();
}

}  // namespace engine
