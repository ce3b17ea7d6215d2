#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// Files that keep the player's data: written so that after a crash either the old or the
// new file is there, whole; read whole; and moved aside rather than overwritten when unusable.
namespace DurableFile {

// What a write could not do: the step ("create", "write", ...) and the system's error.
struct Failure {
    std::string step;
    std::error_code error;
    std::string Text() const { return step + ": " + error.message(); }
};

// A temporary file of this write's own beside it (created exclusively, never through a
// link, so no other writer can empty or redirect it), write, fsync, rename over, fsync of
// the folder. The new file keeps the permissions of the one it replaces; a new file is
// private to the player (0600). Returns what failed, or nothing on success (the old file is
// untouched on failure).
std::optional<Failure> Write(const std::filesystem::path& file, const std::string& text);

// Temporary files that writers killed before their rename left beside `file`. Only the
// process that holds the data folder may call it: a live writer's file would go too.
void RemoveLeftovers(const std::filesystem::path& file);

struct Contents {
    enum class Outcome {
        Read,        // `text` holds the whole file
        Missing,     // nothing there
        NotAFile,    // a folder or a device where the file should be
        Unreadable,  // there, but it cannot be opened or read: `error` says why
    };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::error_code error;
};
Contents Read(const std::filesystem::path& file);

// Renames an unusable file to the first free "<name>.corrupt", "<name>.corrupt1", ...
// so earlier kept copies survive too. Returns a phrase for the log line.
std::string KeepAside(const std::filesystem::path& file);

}  // namespace DurableFile

}  // namespace engine
