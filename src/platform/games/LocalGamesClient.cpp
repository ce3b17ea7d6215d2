#include "platform/games/LocalGamesClient.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/games/GamesService.h"
#include "platform/games/GamesServicePanel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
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
    if (fs::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        json records = json::parse(text, nullptr, /*allow_exceptions*/ false);
        if (in && WellFormed(records)) return records;
    }
    fs::path aside = file;
    aside += ".corrupt";
    fs::rename(file, aside, ec);
    Log::Warning("Games-service records " + file.string() + " cannot be read; " +
                 (ec ? "could not keep them aside (" + ec.message() + ")" : "kept as " + aside.filename().string()) +
                 ", starting empty");
    return EmptyRecords();
}

std::optional<std::string> Failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Temporary file, fsync, rename, fsync of the folder: after a crash the old or the new file is there, whole.
std::optional<std::string> WriteDurably(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("create");
    std::optional<std::string> error;
    for (size_t done = 0; done < text.size() && !error;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = Failure("write");
        else done += static_cast<size_t>(n);
    }
    if (!error && ::fsync(fd) != 0) error = Failure("sync");
    if (::close(fd) != 0 && !error) error = Failure("close");
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = Failure("rename");
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Failure("open folder");
    if (::fsync(dir) != 0) error = Failure("sync folder");
    ::close(dir);
    return error;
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
    const std::string text = Records().dump(2, ' ', false, json::error_handler_t::replace);
    if (auto error = WriteDurably(_file, text)) {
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
        const int percent = static_cast<int>(entry["progress"].get<double>());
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
