/*
 * Passes scores on to one of two leaderboards of the games service. Instance returns the
 * registered component or creates one, whose Awake claims the shared slot and then makes its
 * object persistent. The submit methods keep no state: the score, the leaderboard and the caller's
 * completion go straight to the service client.
 */
#include "services/GameLeaderboards.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/games/GamesService.h"

namespace game {

ServiceInstance<GameLeaderboards> GameLeaderboards::_instance;

GameLeaderboards* GameLeaderboards::Instance() {
    if (GameLeaderboards* instance = _instance.Get()) return instance;
    return engine::GameObject::Create("GameLeaderboards")->AddComponent<GameLeaderboards>();
}

void GameLeaderboards::Awake() {
    // A component that does not get the slot is not marked persistent.
    if (!_instance.Claim(this)) return;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GameLeaderboards::OnEnable() {
    _instance.Adopt(this);
}

void GameLeaderboards::SubmitGeneralScore(int score, int /*level*/, bool /*advanced*/, engine::Completion<bool> onComplete) {
    engine::GamesService::Client().ReportScore(score, PlayGamesGeneralLeaderboard, std::move(onComplete));
}

void GameLeaderboards::SubmitFreestyleScore(int score, int /*level*/, engine::Completion<bool> onComplete) {
    engine::GamesService::Client().ReportScore(score, PlayGamesFreestyleLeaderboard, std::move(onComplete));
}

ENGINE_REGISTER_COMPONENT(GameLeaderboards);

}  // namespace game
