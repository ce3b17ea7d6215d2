/*
 * Names the row's three text references as fields for the engine; the row holds no logic of its
 * own.
 */
#include "home/LeaderboardEntry.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/gui/Text.h"

namespace game {

void LeaderboardEntry::Describe(engine::Fields& f) {
    f("playerRank", playerRank);
    f("playerName", playerName);
    f("playerScore", playerScore);
}
ENGINE_REGISTER_COMPONENT(LeaderboardEntry);

}  // namespace game
