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
    // when the service confirms. Identifiers outside the table are ignored.
    void UnlockAchievement(GameAchievementId achievementId);
    // Loads the achieved states from the service; true when it returned any achievement.
    void LoadAchievements(engine::Completion<bool> onComplete);

    const Table& AchievementsDict() const { return _achievementsDict; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static ServiceInstance<GameAchievements> _instance;
    Table _achievementsDict;
};

}  // namespace game
