/*
 * Shows the current save problem as a localized line. EntryOf turns the problem into a string
 * table key, and Show writes its text and notes the change count it was drawn for. Update compares
 * that count each frame and calls Show only when it differs.
 */
#include "ui/SaveNotice.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveStatus.h"
#include "platform/gui/Text.h"
#include "services/Strings.h"

namespace game {

namespace {
// The "Strings" entry of each problem.
const char* EntryOf(engine::SaveProblem problem) {
    using engine::SaveProblem;
    // Without a default label, compilers can warn about a new enumerator that has no entry; the
    // return after the switch covers values outside the enumerators.
    switch (problem) {
        case SaveProblem::None: return nullptr;
        case SaveProblem::FolderUnusable: return "save_problem_folder";
        case SaveProblem::FolderInUse: return "save_problem_in_use";
        case SaveProblem::FileUnreadable: return "save_problem_unreadable";
        case SaveProblem::DiskFull: return "save_problem_disk_full";
        case SaveProblem::ReadOnly: return "save_problem_read_only";
        case SaveProblem::WriteFailed: return "save_problem_write";
    }
    return nullptr;
}
}  // namespace

ENGINE_REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Awake() {
    _text = GetComponent<engine::Text>();
    Show();
}

void SaveNotice::Update() {
    if (_shownChanges != engine::SaveStatus::Changes()) Show();
}

void SaveNotice::Show() {
    // Noted before the problem is read and even without a text, so Update doesn't call Show again
    // every frame on an object that has none.
    _shownChanges = engine::SaveStatus::Changes();
    if (!_text) return;
    const char* entry = EntryOf(engine::SaveStatus::Problem());
    _text->SetText(entry ? StringsEntry(entry) : std::string());
}

}  // namespace game
