#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Files that keep the player's data: written so that after a crash either the old or the
// new file is there, whole; read whole; and moved aside rather than overwritten when unusable.
namespace DurableFile {

// Temporary file beside it, write, fsync, rename over, fsync of the folder. Returns what
// failed, or nothing on success (the old file is untouched on failure).
std::optional<std::string> Write(const std::filesystem::path& file, const std::string& text);

// The whole contents of a regular file; nothing when it is missing, not a file or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

// Renames an unusable file to the first free "<name>.corrupt", "<name>.corrupt1", ...
// so earlier kept copies survive too. Returns a phrase for the log line.
std::string KeepAside(const std::filesystem::path& file);

}  // namespace DurableFile

}  // namespace engine
