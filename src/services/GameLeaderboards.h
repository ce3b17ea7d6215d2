#pragma once

#include "platform/core/Component.h"
#include "platform/games/Completion.h"
#include "services/GameServiceIds.h"
#include "services/ServiceInstance.h"

namespace game {

// Reports scores to the game's general and freestyle leaderboards.
class GameLeaderboards final : public engine::Component {
public:
    static constexpr const char* PlayGamesGeneralLeaderboard = GameServiceIds::GeneralLeaderboard;
    static constexpr const char* PlayGamesFreestyleLeaderboard = GameServiceIds::FreestyleLeaderboard;

    // The registered instance, or a new persistent "GameLeaderboards" object.
    static GameLeaderboards* Instance();

    // `level` and `advanced` do not change where the score goes.
    void SubmitGeneralScore(int score, int level, bool advanced, engine::Completion<bool> onComplete = {});
    void SubmitFreestyleScore(int score, int level, engine::Completion<bool> onComplete = {});

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static ServiceInstance<GameLeaderboards> _instance;
};

}  // namespace game
