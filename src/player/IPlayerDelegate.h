#pragma once

#include "player/PlayerResults.h"

namespace game {

class GameObjective;
class Player;

// Receiver of the athlete's reports. Calls are synchronous, from inside the athlete's
// own steps, after the athlete's fields for the event were updated.
class IPlayerDelegate {
public:
    virtual ~IPlayerDelegate() = default;

    virtual void OnLowGravityPowerUpChanged(Player* player, bool enabled) = 0;
    virtual void OnSloMoPowerUpChanged(Player* player, bool enabled) = 0;
    virtual void OnLifesNumberChanged(int lives) = 0;
    virtual void OnStaminaChanged(float stamina) = 0;  // fraction of the maximum
    virtual void OnTotalScoreChanged(int score) = 0;
    // (-1, 1, true) clears the trick display.
    virtual void OnTrickScoreChanged(int score, int multiplier, bool hide) = 0;
    virtual void OnAddExperience(int experience) = 0;
    virtual void OnLandedWithResult(PlayerResults result) = 0;
    virtual void OnObjective(GameObjective* objective) = 0;  // null: no objective held any more
    virtual void OnPlayerEnteredObjectiveStart(Player* player, GameObjective* objective) = 0;
    virtual void OnPlayerCompletedObjective(Player* player, GameObjective* objective) = 0;
    virtual void OnHardLanding(float power) = 0;
    virtual void OnComboTrick() = 0;
    virtual void OnResetAtSpawnPointNormal() = 0;
};

}  // namespace game
