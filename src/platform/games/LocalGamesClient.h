#pragma once

#include "platform/games/GamesClient.h"
#include "platform/games/RecordsWriter.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

// The games service kept on this machine: signing in always succeeds at once, achievements
// and each board's best score live in games.json in the user's data directory (read at
// sign-in, written durably off the main thread on every change; a report completes once its
// change is on disk), and the two screens are in-game panels (GamesServicePanel).
class LocalGamesClient final : public GamesClient {
public:
    static constexpr const char* FileName = "games.json";

    void Authenticate(Completion<SignInStatus> onResult) override;
    void ManuallyAuthenticate(Completion<SignInStatus> onResult) override;
    bool IsAuthenticated() const override { return _signedIn; }

    void ReportProgress(const std::string& achievementId, double progress, Completion<bool> onComplete) override;
    void LoadAchievements(Completion<const AchievementList&> onLoaded) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion<bool> onComplete) override;

    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    void BeginFrame() override;
    // Waits until every change is on disk; the completions follow at the next frame.
    void FinishWrites();

private:
    nlohmann::json& Records();
    void Save(Completion<bool> onComplete);

    bool _signedIn = false;
    bool _loaded = false;
    bool _writable = true;  // false while the file there could not be read: it is not written over
    std::filesystem::path _file;
    nlohmann::json _records;
    RecordsWriter _writer;  // last: its thread stops before the records go
};

}  // namespace engine
