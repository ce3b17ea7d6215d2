#include "platform/games/LocalGamesClient.h"

#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/games/GamesService.h"
#include "platform/games/GamesServicePanel.h"


#include <algorithm>
#include <optional>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* AchievementsKey = "achievements";
constexpr const char* LeaderboardsKey = "leaderboards";

json EmptyRecords() { return json{{AchievementsKey, json::object()}, {LeaderboardsKey, json::object()}}; }

bool WellFormed(const json& records) {
    if (!records.is_object()) return false;
    const auto achievements = records.find(AchievementsKey);
    const auto boards = records.find(LeaderboardsKey);
    if (achievements == records.end() || !achievements->is_object()) return false;
    if (boards == records.end() || !boards->is_object()) return false;
    for (const auto& a : *achievements)
        if (!a.is_object() || !a.value("progress", json()).is_number() || !a.value("completed", json()).is_boolean())
            return false;
    for (const auto& best : *boards)
        if (!best.is_number_integer()) return false;
    return true;
}

// A file that cannot be used is moved aside (kept for the player), and play goes on from empty records.
json Load(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return EmptyRecords();
    if (const auto text = DurableFile::Read(file)) {
        json records = json::parse(*text, nullptr, /*allow_exceptions*/ false);
        if (WellFormed(records)) return records;
    }
    Log::Warning("Games-service records " + file.string() + " cannot be read; " + DurableFile::KeepAside(file) +
                 ", starting empty");
    return EmptyRecords();
}

template <class... Args, class... Values>
void DeliverLater(Completion<Args...> completion, Values... values) {
    if (completion) GamesService::Deliver([completion = std::move(completion), values...] { completion(values...); });
}

}  // namespace

json& LocalGamesClient::Records() {
    if (!_loaded) {
        _file = Paths::DataDir() / FileName;
        _records = Load(_file);
        _loaded = true;
    }
    return _records;
}

bool LocalGamesClient::Save() {
    if (!Paths::DataDirUsable()) return false;
    const std::string text = Records().dump(2, ' ', false, json::error_handler_t::replace);
    if (auto error = DurableFile::Write(_file, text)) {
        Log::Error("Could not save games-service records to " + _file.string() + " (" + *error + ")");
        return false;
    }
    return true;
}

void LocalGamesClient::Authenticate(Completion<SignInStatus> onResult) {
    _signedIn = true;
    DeliverLater(std::move(onResult), SignInStatus::Success);
}

void LocalGamesClient::ManuallyAuthenticate(Completion<SignInStatus> onResult) { Authenticate(std::move(onResult)); }

void LocalGamesClient::ReportProgress(const std::string& achievementId, double progress, Completion<bool> onComplete) {
    if (!_signedIn) return DeliverLater(std::move(onComplete), false);
    json& entry = Records()[AchievementsKey][achievementId];
    const double best = std::max(entry.is_object() ? entry["progress"].get<double>() : 0.0, progress);
    entry = {{"progress", best}, {"completed", best >= 100.0}};
    DeliverLater(std::move(onComplete), Save());
}

void LocalGamesClient::LoadAchievements(Completion<const AchievementList&> onLoaded) {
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
    if (best.is_number_integer() && best.get<std::int64_t>() >= score) return DeliverLater(std::move(onComplete), true);
    best = score;
    DeliverLater(std::move(onComplete), Save());
}

void LocalGamesClient::ShowAchievementsUI() {
    std::vector<std::string> lines;
    for (const auto& [id, entry] : Records()[AchievementsKey].items()) {
        // A hand-edited record may hold any number; the panel shows a percentage.
        const int percent = static_cast<int>(std::clamp(entry["progress"].get<double>(), 0.0, 100.0));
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
