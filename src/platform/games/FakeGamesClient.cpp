/*
 * Answers games-service requests from scripted values and records what was asked. A request
 * settles its result at once, then passes the handler to Complete, which gives it to GamesService
 * for a frame start or keeps it until ReleaseCompletions.
 */
#include "platform/games/FakeGamesClient.h"

#include "platform/games/GamesService.h"

namespace engine {

void FakeGamesClient::Complete(std::function<void()> completion) {
    if (_hold) _held.push_back(std::move(completion));
    else GamesService::Deliver(std::move(completion));
}

void FakeGamesClient::ReleaseCompletions() {
    // Taking the list out leaves the hold flag as it was, so with holding still on, later
    // completions gather in an empty list.
    auto held = std::move(_held);
    _held.clear();
    for (auto& completion : held) GamesService::Deliver(std::move(completion));
}

void FakeGamesClient::SignIn(Completion<SignInStatus> onResult) {
    SignInStatus status = SignInStatus::Success;
    if (!_signInStatuses.empty()) {
        status = _signInStatuses.front();
        _signInStatuses.pop_front();
    }
    // Takes effect before the handler runs; a failed status leaves an earlier sign-in standing.
    if (status == SignInStatus::Success) _signedIn = true;
    Complete([onResult = std::move(onResult), status] { onResult(status); });
}

void FakeGamesClient::Authenticate(Completion<SignInStatus> onResult) {
    ++_automaticSignIns;
    SignIn(std::move(onResult));
}

void FakeGamesClient::ManuallyAuthenticate(Completion<SignInStatus> onResult) {
    ++_manualSignIns;
    SignIn(std::move(onResult));
}

void FakeGamesClient::ReportProgress(const std::string& achievementId, double progress, Completion<bool> onComplete) {
    _progressReports.push_back({achievementId, progress});
    // The outcome is copied now, so SetReportsSucceed does not change a completion already held.
    Complete([onComplete = std::move(onComplete), ok = _reportsSucceed] { onComplete(ok); });
}

void FakeGamesClient::LoadAchievements(Completion<const AchievementList&> onLoaded) {
    ++_loads;
    Complete([onLoaded = std::move(onLoaded), list = _loaded] { onLoaded(list); });
}

void FakeGamesClient::ReportScore(std::int64_t score, const std::string& leaderboardId, Completion<bool> onComplete) {
    _scoreReports.push_back({score, leaderboardId});
    Complete([onComplete = std::move(onComplete), ok = _reportsSucceed] { onComplete(ok); });
}

}  // namespace engine
