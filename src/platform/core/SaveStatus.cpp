/*
 * Keeps one list, shared by the whole process, of the files that have a saving problem, and shows
 * the problem of the entry at its front. Reports arrive through Written, which sorts a write's
 * result into Saved or Failed, or directly through those two. Each change of the list notes the
 * shown problem beforehand and compares it afterwards, so the counter moves only when a reader of
 * Problem() would see a difference.
 */
#include "platform/core/SaveStatus.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace engine {

namespace {
struct FileProblem {
    std::filesystem::path file;
    SaveProblem problem;
};

struct State {
    std::vector<FileProblem> problems;  // in the order they arose
    std::uint32_t changes = 0;
};

State& TheState() {
    static State state;
    return state;
}

// What stops saving from the start is a warning; a write that fails is an error.
void Say(const std::filesystem::path& file, SaveProblem problem, const std::string& detail) {
    const std::string line = file.string() + " " + detail;
    const bool atStart = problem == SaveProblem::FolderUnusable || problem == SaveProblem::FolderInUse ||
                         problem == SaveProblem::FileUnreadable;
    if (atStart) Log::Warning(line);
    else Log::Error(line);
}

// Call this after altering the list, with the problem read before. With file A at DiskFull in
// front of file B at ReadOnly, clearing B counts nothing, while clearing A counts one change.
void Changed(SaveProblem before) {
    if (SaveStatus::Problem() != before) ++TheState().changes;
}
}  // namespace

SaveProblem SaveStatus::Problem() {
    const auto& problems = TheState().problems;
    return problems.empty() ? SaveProblem::None : problems.front().problem;
}

std::uint32_t SaveStatus::Changes() { return TheState().changes; }

void SaveStatus::Failed(const std::filesystem::path& file, SaveProblem problem, const std::string& detail) {
    const SaveProblem before = Problem();
    auto& problems = TheState().problems;
    // A file has at most one entry. When its problem changes, the entry keeps its place, so the
    // front stays the file that has been failing longest.
    const auto known = std::ranges::find(problems, file, &FileProblem::file);
    if (known == problems.end()) problems.push_back({file, problem});
    else if (known->problem == problem) return;  // said already
    else known->problem = problem;
    Say(file, problem, detail);
    Changed(before);
}

void SaveStatus::Saved(const std::filesystem::path& file) {
    const SaveProblem before = Problem();
    auto& problems = TheState().problems;
    std::erase_if(problems, [&](const FileProblem& known) { return known.file == file; });
    if (Problem() != before) Log::Info(file.string() + " is saved again");
    Changed(before);
}

void SaveStatus::Written(const std::filesystem::path& file, const std::optional<DurableFile::Failure>& failure) {
    if (!failure) return Saved(file);
    Failed(file, ProblemOf(failure->error), "cannot be saved (" + failure->Text() + "); the last saved file is kept");
}

void SaveStatus::Forget() {
    const SaveProblem before = Problem();
    TheState().problems.clear();
    Changed(before);
}

SaveProblem SaveStatus::ProblemOf(const std::error_code& error) {
    // The cases below are errno values. A code of another category may use the same numbers for
    // other meanings, so it counts as a general failure.
    if (error.category() != std::system_category() && error.category() != std::generic_category())
        return SaveProblem::WriteFailed;
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return SaveProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveProblem::ReadOnly;
        default: return SaveProblem::WriteFailed;
    }
}

}  // namespace engine
