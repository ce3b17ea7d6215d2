#pragma once

#include "platform/core/DurableFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// Why the player's progress is not being saved, for the line the interface shows.
enum class SaveProblem {
    None,
    FolderUnusable,  // the data folder cannot be made
    FolderInUse,     // another copy of the game holds the data folder
    FileUnreadable,  // a saved file cannot be read, so it is not written over
    DiskFull,
    ReadOnly,        // the folder or file may not be written
    WriteFailed,     // any other failure of a write
};

// Whether saving works, from what each saved file's loads and writes report. A file's
// failure is logged when it starts or changes, not at every write; a later successful
// write of that file clears it. Main thread.
class SaveStatus {
public:
    // The problem of the first file that has one, or None.
    static SaveProblem Problem();
    // Counts changes of Problem(), so the interface redraws its line only when it changed.
    static std::uint32_t Changes();

    // `detail` is what the log line says after the file's name.
    static void Failed(const std::filesystem::path& file, SaveProblem problem, const std::string& detail);
    static void Saved(const std::filesystem::path& file);
    // Saved, or failed as the write says (the last saved file is still there).
    static void Written(const std::filesystem::path& file, const std::optional<DurableFile::Failure>& failure);
    // A new data folder: nothing is known yet.
    static void Forget();

    // The problem a failed write or lock with `error` stands for.
    static SaveProblem ProblemOf(const std::error_code& error);
};

}  // namespace engine
