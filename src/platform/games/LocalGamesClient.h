#pragma once

#include "platform/games/GamesClient.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

// The games service kept on this machine: signing in always succeeds at once, achievements
// and each board's best score live in games.json in the user's data directory (written
// durably on every change), and the two screens are in-game panels (GamesServicePanel).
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

private:
    nlohmann::json& Records();
    bool Save();

    bool _signedIn = false;
    bool _loaded = false;
    std::filesystem::path _file;
    nlohmann::json _records;
};

}  // namespace engine
