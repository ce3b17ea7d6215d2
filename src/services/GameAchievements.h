#pragma once

#include "platform/core/Component.h"
#include "platform/games/Completion.h"
#include "services/GameAchievement.h"
#include "services/GameAchievementId.h"
#include "services/ServiceInstance.h"

#include <map>

namespace game {

// The game's eight achievements on the games service and whether each is achieved.
class GameAchievements final : public engine::Component {
public:
    using Table = std::map<GameAchievementId, GameAchievement>;

    // The registered instance, or a new persistent "GameAchievements" object.
    static GameAchievements* Instance();

    // Reports the achievement complete unless it is marked achieved already; it is marked
    // when the service confirms. A report the service refused (signed out) is not made
    // again until the next sign-in, so landings while signed out cost nothing.
    // Identifiers outside the table are ignored.
    void UnlockAchievement(GameAchievementId achievementId);
    // Loads the achieved states from the service; true when it returned any achievement.
    // The home scene loads after every successful sign-in, which ends earlier refusals.
    void LoadAchievements(engine::Completion<bool> onComplete);

    const Table& AchievementsDict() const { return _achievementsDict; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static unsigned Bit(GameAchievementId achievementId);

    static ServiceInstance<GameAchievements> _instance;
    Table _achievementsDict;
    unsigned _refused = 0;  // one bit per achievement whose report was refused since the last sign-in
};

}  // namespace game
