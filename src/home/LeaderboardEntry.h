#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// One row of a leaderboard in the store panel: the place, the player's name and score.
class LeaderboardEntry final : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::Ref<engine::Text> playerRank;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerScore;
};

}  // namespace game
