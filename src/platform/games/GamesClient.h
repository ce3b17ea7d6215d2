#pragma once

#include "platform/games/Completion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SignInStatus { Success, InternalError, Canceled };

// One achievement as the service keeps it for the signed-in player.
struct AchievementRecord {
    std::string id;
    bool completed = false;
};

// The list a load returns; none when the load failed.
using AchievementList = std::optional<std::vector<AchievementRecord>>;

// The online games service: sign-in, achievements, leaderboards and the service's own
// screens. Every completion runs on the main thread at a later frame (GamesService),
// never inside the call that asked for it.
class GamesClient {
public:
    virtual ~GamesClient() = default;

    // Quiet sign-in at start, and the service's own sign-in screen.
    virtual void Authenticate(Completion<SignInStatus> onResult) = 0;
    virtual void ManuallyAuthenticate(Completion<SignInStatus> onResult) = 0;
    virtual bool IsAuthenticated() const = 0;

    // Progress in percent; 100 completes the achievement. False when the report failed.
    virtual void ReportProgress(const std::string& achievementId, double progress, Completion<bool> onComplete) = 0;
    virtual void LoadAchievements(Completion<const AchievementList&> onLoaded) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion<bool> onComplete) = 0;

    virtual void ShowAchievementsUI() = 0;
    // Every board.
    virtual void ShowLeaderboardUI() = 0;

    // At the start of every frame, before the completions due run (GamesService). Main thread.
    virtual void BeginFrame() {}
};

}  // namespace engine
