#include "services/GameLeaderboards.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/games/GamesService.h"

namespace game {

engine::Ref<GameLeaderboards> GameLeaderboards::_instance;

// An instance whose object is being destroyed counts as none.
bool GameLeaderboards::Registered() { return _instance && !_instance->gameObject().IsDestroying(); }

GameLeaderboards* GameLeaderboards::Instance() {
    if (Registered()) return _instance;
    return engine::GameObject::Create("GameLeaderboards")->AddComponent<GameLeaderboards>();
}

void GameLeaderboards::Awake() {
    if (Registered()) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GameLeaderboards::OnEnable() {
    if (!Registered()) _instance = this;
}

void GameLeaderboards::SubmitGeneralScore(int score, int /*level*/, bool /*advanced*/, engine::Completion<bool> onComplete) {
    engine::GamesService::Client().ReportScore(score, PlayGamesGeneralLeaderboard, std::move(onComplete));
}

void GameLeaderboards::SubmitFreestyleScore(int score, int /*level*/, engine::Completion<bool> onComplete) {
    engine::GamesService::Client().ReportScore(score, PlayGamesFreestyleLeaderboard, std::move(onComplete));
}

ENGINE_REGISTER_COMPONENT(GameLeaderboards);

}  // namespace game
