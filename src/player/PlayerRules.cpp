/*
 * Works out turns, landing grades, trick points, stamina, pose choice and respawn targets from the
 * arguments alone, so equal inputs give equal results and no call order matters. An angle is
 * measured in whole turns first, and the deviation left over from the nearest turn is what the
 * grade thresholds are meant for. Regeneration is derived from the stamina maximum, so changing
 * the maximum shifts both.
 */
#include "player/PlayerRules.h"

#include <cmath>
#include <limits>

namespace game {

float PlayerRules::NearestTurn(float angle) { return engine::Mathf::RoundToEven(angle / 360.0f); }

float PlayerRules::Deviation(float angle) { return (angle / 360.0f - NearestTurn(angle)) * 360.0f; }

PlayerResults PlayerRules::LandingGrade(float deviationSize) {
    if (deviationSize < LandingPerfect) return PlayerResults::LandingPerfect;
    if (deviationSize <= LandingSlopy) return PlayerResults::LandingGood;
    if (deviationSize < LandingAngleThreshold) return PlayerResults::LandingSlopy;
    return PlayerResults::Dead;
}

int PlayerRules::TrickPoints(float angle) {
    // An angle of 450 degrees is 125 hundredths of a turn and earns 1250 points.
    const float hundredths = engine::Mathf::RoundToEven(angle / 360.0f * 100.0f);
    const float points = 10.0f * hundredths;
    // The negated test also rejects NaN, and the upper bound keeps the cast to int within range.
    if (!(points >= 0) || points >= static_cast<float>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(points);
}

int PlayerRules::ScaleLive(int points, TrickFlags flags) {
    // Integer halving drops remainders, so the order matters: with all three flags 10 points go 5,
    // 2, 4 here, but 20, 10, 5 in ScaleLanding.
    if (flags.sloMoHalf) points /= 2;
    if (flags.frontFlipHalf) points /= 2;
    if (flags.doubleBackflip) points *= 2;
    return points;
}

int PlayerRules::ScaleLanding(int points, TrickFlags flags) {
    if (flags.doubleBackflip) points *= 2;
    if (flags.sloMoHalf) points /= 2;
    if (flags.frontFlipHalf) points /= 2;
    return points;
}

float PlayerRules::StaminaMax(int playerLevel) { return 10.0f * playerLevel + 20.0f; }

float PlayerRules::StaminaRegeneration(int playerLevel) {
    // Level 4 has a maximum of 60 and regenerates 7.5 + 6 = 13.5 per second.
    return playerLevel * 0.125f * 15.0f + 0.1f * StaminaMax(playerLevel);
}

float PlayerRules::RegeneratedStamina(float stamina, float maximum, float regeneration, float deltaTime, bool practice) {
    const float gain = regeneration * deltaTime * (practice ? 2.0f : 1.0f);
    return std::min(maximum, stamina + gain);
}

float PlayerRules::SprintedStamina(float stamina, float sprint, float deltaTime) {
    // A frame of 0.0167 seconds at sprint 3 costs 0.3 stamina.
    return std::max(0.0f, stamina - 0.1f * sprint * deltaTime / 0.0167f);
}

int PlayerRules::NextFlipIndex(const int* kinds, const bool* available, int count, int index, int excludedKind) {
    int candidate = index;
    // The last try comes back to the index itself, and a count of zero skips the loop and its
    // modulo.
    for (int tries = 0; tries < count; ++tries) {
        candidate = (candidate + 1) % count;
        if (kinds[candidate] != excludedKind && available[candidate]) return candidate;
    }
    return index;
}

PlayerRules::RespawnTarget PlayerRules::ChooseRespawn(bool advanced, engine::Vector3 lastObjective,
                                                      engine::Vector2 spawnPosition, float spawnScaleX) {
    RespawnTarget target{spawnPosition, spawnScaleX > 0, lastObjective.z};
    if (!advanced) return target;
    const float state = lastObjective.z;
    // The sign carries the facing and the size tells whose turn it is: 1 respawns at the objective
    // and becomes 2, then 2 keeps the spawn point and becomes 1, so repeated respawns alternate.
    if (state == 1 || state == -1) {
        target.position = {lastObjective.x, lastObjective.y};
        target.rightFacing = state > 0;
        target.lastObjectiveState = state * 2;
    } else if (state == 2 || state == -2) {
        target.lastObjectiveState = state / 2;
    }
    return target;
}

}  // namespace game
