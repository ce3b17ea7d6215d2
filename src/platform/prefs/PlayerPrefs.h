#pragma once

#include <string>

namespace engine {

// Key-value preferences (32-bit ints, floats, strings) kept in prefs.json in Paths::DataDir().
// The file is read once, on first use; reads come from memory. Every write rewrites the
// whole file durably before it returns (temporary file, fsync, rename, fsync of the folder)
// and tells SaveStatus how it went. A key read as a type other than the one stored reads as
// the caller's default; values that are neither numbers nor texts are left out at load.
// A file that is not valid is moved aside; one that cannot be read stays, and is not
// written over while this process runs.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // Drops what is in memory and reads prefs.json from the current Paths::DataDir();
    // call it after Paths::SetDataDir (tests point it at a fresh temporary folder).
    static void Reload();

    static constexpr const char* FileName = "prefs.json";
};

}  // namespace engine
