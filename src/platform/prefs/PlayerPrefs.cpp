/*
 * Keeps the preferences as one flat JSON object in memory and mirrors it to disk. Every getter and
 * setter goes through Loaded, which reads the file on first use, so no caller has to initialise
 * anything. Getters look a key up with Find and check its type and range; setters go through Set,
 * which changes the memory first and then writes the whole object out. The single Store is shared
 * by all of them, without a lock.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/DurableFile.h"
#include "platform/core/JsonPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SaveStatus.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Store {
    fs::path path;
    json values = json::object();
    bool loaded = false;
    bool writable = true;  // false while the file there could not be read: it is not written over
};

Store& TheStore() {
    static Store store;
    return store;
}

// Preferences hold numbers and texts only. Anything else (which the game never writes) is
// left out, so that what is kept, and written back, is flat: a value nested thousands deep
// cannot take the stack, or gigabytes of indentation, when the file is written.
void KeepNumbersAndTexts(json& values, const fs::path& path) {
    std::vector<std::string> dropped;
    // Erasing returns the next element, so the iterator advances by itself only past a value that
    // is kept.
    for (auto it = values.begin(); it != values.end();) {
        if (it->is_number() || it->is_string()) {
            ++it;
            continue;
        }
        dropped.push_back((json::json_pointer() / it.key()).to_string());
        it = values.erase(it);
    }
    if (dropped.empty()) return;
    Log::Warning("Preferences file " + path.string() + " holds values that are neither numbers nor texts, left out: " +
                 ListOfJsonPaths(dropped));
}

// Returns an object, or null with `problem` filled in to complete the warning in Load.
json Parsed(const std::string& text, const fs::path& path, std::string& problem) {
    if (text.empty()) {
        problem = "is empty";
        return nullptr;
    }
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // ends in the messages below.
    json parsed = json::parse(text, nullptr, /*allow_exceptions*/ false);
    if (parsed.is_object()) {
        KeepNumbersAndTexts(parsed, path);
        return parsed;
    }
    problem = parsed.is_discarded() ? "is not valid JSON" : "does not hold a JSON object";
    return nullptr;
}

json Load(Store& store) {
    const fs::path& path = store.path;
    const DurableFile::Contents contents = DurableFile::Read(path);
    std::string problem;
    switch (contents.outcome) {
        case DurableFile::Contents::Outcome::Missing:
            Log::Info("No preferences at " + path.string() + " yet; starting empty");
            return json::object();
        // This case returns before KeepAside, so the file is not moved, and clearing `writable`
        // makes Set keep later changes in memory only.
        case DurableFile::Contents::Outcome::Unreadable:
            // Not a corrupt file: it stays as it is, and this run neither reads nor replaces it.
            store.writable = false;
            SaveStatus::Failed(path, SaveProblem::FileUnreadable,
                               "cannot be read (" + contents.error.message() +
                                   "); it is left as it is, play goes on with default settings and nothing is saved over it");
            return json::object();
        case DurableFile::Contents::Outcome::NotAFile: problem = "is not a file"; break;
        case DurableFile::Contents::Outcome::Read:
            // When parsing fails, Parsed has already set `problem`, and the break leads to the
            // same move aside as for something that is not a file.
            if (json parsed = Parsed(contents.text, path, problem); parsed.is_object()) return parsed;
            break;
    }
    Log::Warning("Preferences file " + path.string() + " " + problem + "; " + DurableFile::KeepAside(path) +
                 ", starting empty");
    return json::object();
}

Store& Loaded() {
    Store& store = TheStore();
    if (!store.loaded) {
        store.path = Paths::DataDir() / PlayerPrefs::FileName;
        // Set before Load, which may clear it again; a Reload therefore gives a file that was
        // unreadable another chance.
        store.writable = true;
        if (Paths::DataDirUsable()) DurableFile::RemoveLeftovers(store.path);
        store.values = Load(store);
        store.loaded = true;
    }
    return store;
}

// The pointer leads into the store itself, so use it before the next Set or Reload.
const json* Find(const std::string& key) {
    const json& values = Loaded().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Set(const std::string& key, json value) {
    Store& store = Loaded();
    store.values[key] = std::move(value);
    // The new value is already in memory here, so getters see it even when nothing can be written.
    if (!Paths::DataDirUsable() || !store.writable) return;
    // Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole file.
    const std::string text = store.values.dump(2, ' ', false, json::error_handler_t::replace);
    SaveStatus::Written(store.path, DurableFile::Write(store.path, text));
}

// The double nearest to the float's shortest decimal form, so the file reads 0.6, not 0.60000002.
double ShortestDecimal(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Example: 0.6f prints as "0.6" and is read back as the double 0.6, whereas widening it
    // directly would give about 0.6000000238.
    double result = value;
    std::from_chars(text, end, result);
    return result;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const json* value = Find(key);
    if (!value || !value->is_number_integer()) return defaultValue;
    // The parser stores non-negative integers as unsigned and negative ones as signed, while
    // SetInt stores a signed one, so both forms occur. 3000000000 is above 2147483647 and gives
    // the default instead of wrapping.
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
    // A stored integer does not count as a float: 2 gives the default, 2.0 is read. Infinity and
    // NaN fail the comparison below and give the default too.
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

// Clearing the flag makes Loaded work out the path again and replace all values; reading at once
// puts any load warning here rather than at the next getter.
void PlayerPrefs::Reload() {
    TheStore().loaded = false;
    Loaded();
}

}  // namespace engine
