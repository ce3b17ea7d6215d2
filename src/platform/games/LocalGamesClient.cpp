/*
 * Keeps achievements and best scores in one JSON document on disk. The first call to Records loads
 * and checks the file; from then on the copy in memory is what reports change and screens read.
 * Save hands the writer the complete text, and answers that need no write go through GamesService.
 * Loading settles the shape of the entries, which the later reads rely on without checking again.
 */
#include "platform/games/LocalGamesClient.h"

#include "platform/core/DurableFile.h"
#include "platform/core/JsonPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SaveStatus.h"
#include "platform/games/GamesService.h"
#include "platform/games/GamesServicePanel.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* AchievementsKey = "achievements";
constexpr const char* LeaderboardsKey = "leaderboards";

json EmptyRecords() { return json{{AchievementsKey, json::object()}, {LeaderboardsKey, json::object()}}; }

// The JSON pointer escapes each token, so an id such as "a/b" becomes "a~1b" and is not read as
// two levels.
std::string Pointer(std::initializer_list<std::string> tokens) {
    json::json_pointer pointer;
    for (const std::string& token : tokens) pointer /= token;
    return pointer.to_string();
}

// The records as their schema holds them: each achievement's progress and completed flag,
// each board's best score. Members the schema does not hold are left out and named in
// `leftOut`, so nothing nested deeper than the schema is kept or written back. Nothing when
// what the schema needs is missing or of the wrong kind.
std::optional<json> Kept(const json& file, std::vector<std::string>& leftOut) {
    // Also catches text that did not parse: with exceptions off, parse returns a discarded value,
    // which is not an object.
    if (!file.is_object()) return std::nullopt;
    const auto achievements = file.find(AchievementsKey);
    const auto boards = file.find(LeaderboardsKey);
    if (achievements == file.end() || !achievements->is_object()) return std::nullopt;
    if (boards == file.end() || !boards->is_object()) return std::nullopt;
    json records = EmptyRecords();
    for (const auto& [key, value] : file.items())
        if (key != AchievementsKey && key != LeaderboardsKey) leftOut.push_back(Pointer({key}));
    for (const auto& [id, entry] : achievements->items()) {
        // One malformed entry rejects the whole file rather than being skipped; Load then sets the
        // file aside and starts empty.
        if (!entry.is_object()) return std::nullopt;
        const auto progress = entry.find("progress");
        const auto completed = entry.find("completed");
        if (progress == entry.end() || !progress->is_number()) return std::nullopt;
        if (completed == entry.end() || !completed->is_boolean()) return std::nullopt;
        records[AchievementsKey][id] = {{"progress", *progress}, {"completed", *completed}};
        for (const auto& [field, value] : entry.items())
            if (field != "progress" && field != "completed") leftOut.push_back(Pointer({AchievementsKey, id, field}));
    }
    for (const auto& [id, best] : boards->items()) {
        // A fractional score such as 12.5 rejects the file too, because best scores are read back
        // as 64-bit integers.
        if (!best.is_number_integer()) return std::nullopt;
        records[LeaderboardsKey][id] = best;
    }
    return records;
}

// A file that cannot be opened or read stays where it is and is not written over; one that
// was read and is not valid is moved aside (kept for the player). Either way play goes on
// from empty records.
json Load(const fs::path& file, bool& writable) {
    writable = true;
    const DurableFile::Contents contents = DurableFile::Read(file);
    using Outcome = DurableFile::Contents::Outcome;
    if (contents.outcome == Outcome::Missing) return EmptyRecords();
    if (contents.outcome == Outcome::Unreadable) {
        // Save checks this flag and answers false, while reports still change the records in
        // memory.
        writable = false;
        SaveStatus::Failed(file, SaveProblem::FileUnreadable,
                           "cannot be read (" + contents.error.message() +
                               "); it is left as it is, achievements and scores start empty and nothing is saved over it");
        return EmptyRecords();
    }
    if (contents.outcome == Outcome::Read) {
        std::vector<std::string> leftOut;
        if (auto records = Kept(json::parse(contents.text, nullptr, /*allow_exceptions*/ false), leftOut)) {
            if (!leftOut.empty())
                Log::Warning("Games-service records " + file.string() + " hold values they do not keep, left out: " +
                             ListOfJsonPaths(leftOut));
            return *records;
        }
    }
    Log::Warning("Games-service records " + file.string() + " cannot be used; " + DurableFile::KeepAside(file) +
                 ", starting empty");
    return EmptyRecords();
}

template <class... Args, class... Values>
void DeliverLater(Completion<Args...> completion, Values... values) {
    // An empty completion queues nothing. The values are stored in the lambda, since it runs after
    // the caller has returned.
    if (completion) GamesService::Deliver([completion = std::move(completion), values...] { completion(values...); });
}

}  // namespace

json& LocalGamesClient::Records() {
    if (!_loaded) {
        // _file and _writable get their values here, so Records must run before Save tests them;
        // the report methods see to that by looking up their entry first.
        _file = Paths::DataDir() / FileName;
        if (Paths::DataDirUsable()) DurableFile::RemoveLeftovers(_file);
        _records = Load(_file, _writable);
        _loaded = true;
    }
    return _records;
}

void LocalGamesClient::Save(Completion<bool> onComplete) {
    // The change stays in memory for this session although the answer is false.
    if (!Paths::DataDirUsable() || !_writable) return DeliverLater(std::move(onComplete), false);
    // Ids may hold invalid UTF-8; the replace handler substitutes such bytes where the default one
    // would throw.
    std::string text = Records().dump(2, ' ', false, json::error_handler_t::replace);
    // The text is made now, so later reports do not alter what this write stores.
    _writer.Write(_file, std::move(text), [this, onComplete = std::move(onComplete)](const auto& failure) {
        SaveStatus::Written(_file, failure);
        onComplete(!failure);
    });
}

void LocalGamesClient::BeginFrame() { _writer.DeliverFinished(); }

void LocalGamesClient::FinishWrites() { _writer.Finish(); }

void LocalGamesClient::Authenticate(Completion<SignInStatus> onResult) {
    _signedIn = true;
    Records();  // read at sign-in, so that the first report does not wait for the disk
    DeliverLater(std::move(onResult), SignInStatus::Success);
}

void LocalGamesClient::ManuallyAuthenticate(Completion<SignInStatus> onResult) { Authenticate(std::move(onResult)); }

void LocalGamesClient::ReportProgress(const std::string& achievementId, double progress, Completion<bool> onComplete) {
    if (!_signedIn) return DeliverLater(std::move(onComplete), false);
    // A new id is inserted as null, which the next line counts as progress 0.
    json& entry = Records()[AchievementsKey][achievementId];
    // Progress does not go down: after 60, a report of 40 stores 60 again and still calls Save.
    const double best = std::max(entry.is_object() ? entry["progress"].get<double>() : 0.0, progress);
    entry = {{"progress", best}, {"completed", best >= 100.0}};
    Save(std::move(onComplete));
}

void LocalGamesClient::LoadAchievements(Completion<const AchievementList&> onLoaded) {
    // Signed out, the optional stays empty and means a failed load; signed in without
    // achievements, it holds an empty list.
    AchievementList list;
    if (_signedIn) {
        list.emplace();
        for (const auto& [id, entry] : Records()[AchievementsKey].items()) list->push_back({id, entry["completed"].get<bool>()});
    }
    DeliverLater(std::move(onLoaded), std::move(list));
}

void LocalGamesClient::ReportScore(std::int64_t score, const std::string& leaderboardId, Completion<bool> onComplete) {
    if (!_signedIn) return DeliverLater(std::move(onComplete), false);
    json& best = Records()[LeaderboardsKey][leaderboardId];
    // A new board is null here, so its first score is stored even when negative. With a best of
    // 500, a report of 500 or 300 succeeds without a write.
    if (best.is_number_integer() && best.get<std::int64_t>() >= score) return DeliverLater(std::move(onComplete), true);
    best = score;
    Save(std::move(onComplete));
}

// Reads the records without asking for sign-in, so this call may be the one that loads them.
void LocalGamesClient::ShowAchievementsUI() {
    std::vector<std::string> lines;
    for (const auto& [id, entry] : Records()[AchievementsKey].items()) {
        // A hand-edited record may hold any number; the panel shows a percentage.
        const int percent = static_cast<int>(std::clamp(entry["progress"].get<double>(), 0.0, 100.0));
        // The cast above truncates, so an entry at 99.9 that is not completed shows 99 %.
        lines.push_back(id + ": " + (entry["completed"].get<bool>() ? "unlocked" : std::to_string(percent) + " %"));
    }
    if (lines.empty()) lines.push_back("No achievements yet");
    GamesServicePanel::Show("Achievements", lines);
}

void LocalGamesClient::ShowLeaderboardUI() {
    std::vector<std::string> lines;
    for (const auto& [id, best] : Records()[LeaderboardsKey].items())
        lines.push_back(id + ": best " + std::to_string(best.get<std::int64_t>()));
    if (lines.empty()) lines.push_back("No scores yet");
    GamesServicePanel::Show("Leaderboards", lines);
}

}  // namespace engine
