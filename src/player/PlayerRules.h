#pragma once

#include "player/PlayerResults.h"
#include "platform/core/Math.h"

namespace game {

// The athlete's pure rules: turns and deviations, landing grades, trick points and
// their scaling, stamina, the flip choice and the respawn target.
class PlayerRules {
public:
    static constexpr float LandingPerfect = 15;
    static constexpr float LandingSlopy = 40;
    static constexpr float LandingChaining = 45;
    static constexpr float LandingAngleThreshold = 55;

    // Nearest whole turn of an angle in degrees, halves to the even turn.
    static float NearestTurn(float angle);
    // Signed degrees from the nearest upright orientation: 370 and -350 give 10, 350 gives -10.
    static float Deviation(float angle);
    // Grade for the size of the deviation: under 15 perfect, up to 40 good, under 55 sloppy, else dead.
    static PlayerResults LandingGrade(float deviationSize);

    // 10 points per hundredth of a turn (halves to even); 0 for negative or infinite angles.
    static int TrickPoints(float angle);

    struct TrickFlags {
        bool doubleBackflip = false;
        bool sloMoHalf = false;
        bool frontFlipHalf = false;
    };
    // While a trick runs and at a chained take-off: halve, halve, then double.
    static int ScaleLive(int points, TrickFlags flags);
    // At a landing on the feet: double, then halve, halve.
    static int ScaleLanding(int points, TrickFlags flags);

    static float StaminaMax(int playerLevel);
    static float StaminaRegeneration(int playerLevel);
    // One regeneration step (twice as fast in practice), capped at the maximum.
    static float RegeneratedStamina(float stamina, float maximum, float regeneration, float deltaTime, bool practice);
    // The stamina left after one frame of sprinting with the given bonus.
    static float SprintedStamina(float stamina, float sprint, float deltaTime);
    static constexpr float SprintStep = 0.75f;
    static constexpr float SprintMax = 3;
    static constexpr float SprintDecay = 2;
    static constexpr float DoublePressWindow = 0.5f;

    // The next index after `index` (wrapping over `count`) whose kind is available and differs
    // from `excludedKind`; `index` itself when none qualifies.
    static int NextFlipIndex(const int* kinds, const bool* available, int count, int index, int excludedKind);

    // Where a respawn at the spawn point goes. `lastObjective` holds the last accepted
    // objective start (x, y) and its state in z: 0 none, +-1 armed, +-2 used.
    struct RespawnTarget {
        engine::Vector2 position;
        bool rightFacing = true;
        float lastObjectiveState = 0;
    };
    static RespawnTarget ChooseRespawn(bool advanced, engine::Vector3 lastObjective, engine::Vector2 spawnPosition,
                                       float spawnScaleX);
};

}  // namespace game
