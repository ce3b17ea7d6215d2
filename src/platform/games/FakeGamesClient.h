#pragma once

#include "platform/games/GamesClient.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A scriptable games service for tests: sign-in results, report failures, what a load
// returns, and completions held back (to arrive after their receiver is gone). Records
// every request.
class FakeGamesClient final : public GamesClient {
public:
    struct ProgressReport {
        std::string achievementId;
        double progress;
    };
    struct ScoreReport {
        std::int64_t score;
        std::string leaderboardId;
    };

    // Results of the next sign-ins, in order; Success once the queue is empty.
    void QueueSignInStatus(SignInStatus status) { _signInStatuses.push_back(status); }
    void SetSignedIn(bool signedIn) { _signedIn = signedIn; }
    // Whether progress and score reports succeed (true at first).
    void SetReportsSucceed(bool succeed) { _reportsSucceed = succeed; }
    // What the next loads return (none: the load fails).
    void SetLoadedAchievements(AchievementList list) { _loaded = std::move(list); }
    // While held, completions wait in the fake; releasing hands them on, for the next frame.
    void HoldCompletions(bool hold) { _hold = hold; }
    void ReleaseCompletions();

    const std::vector<ProgressReport>& ProgressReports() const { return _progressReports; }
    const std::vector<ScoreReport>& ScoreReports() const { return _scoreReports; }
    int AutomaticSignIns() const { return _automaticSignIns; }
    int ManualSignIns() const { return _manualSignIns; }
    int Loads() const { return _loads; }
    int AchievementsScreens() const { return _achievementsScreens; }
    int LeaderboardScreens() const { return _leaderboardScreens; }

    void Authenticate(Completion<SignInStatus> onResult) override;
    void ManuallyAuthenticate(Completion<SignInStatus> onResult) override;
    bool IsAuthenticated() const override { return _signedIn; }
    void ReportProgress(const std::string& achievementId, double progress, Completion<bool> onComplete) override;
    void LoadAchievements(Completion<const AchievementList&> onLoaded) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion<bool> onComplete) override;
    void ShowAchievementsUI() override { ++_achievementsScreens; }
    void ShowLeaderboardUI() override { ++_leaderboardScreens; }

private:
    void SignIn(Completion<SignInStatus> onResult);
    void Complete(std::function<void()> completion);

    std::deque<SignInStatus> _signInStatuses;
    bool _signedIn = false;
    bool _reportsSucceed = true;
    AchievementList _loaded = std::vector<AchievementRecord>{};
    bool _hold = false;
    std::vector<std::function<void()>> _held;
    std::vector<ProgressReport> _progressReports;
    std::vector<ScoreReport> _scoreReports;
    int _automaticSignIns = 0;
    int _manualSignIns = 0;
    int _loads = 0;
    int _achievementsScreens = 0;
    int _leaderboardScreens = 0;
};

}  // namespace engine
