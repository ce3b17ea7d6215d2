/*
 * Keeps a table of the eight achievements in step with the games service. OnEnable builds the
 * table, LoadAchievements copies the completed flags from the service into it, and
 * UnlockAchievement reports one achievement and marks it once the service confirms. A refused
 * report sets a bit in _refused, which holds back further reports of that achievement until the
 * next LoadAchievements clears it.
 */
#include "services/GameAchievements.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/games/GamesService.h"
#include "services/GameServiceIds.h"

namespace game {

namespace {
GameAchievements::Table BuildTable() {
    using Id = GameAchievementId;
    namespace Ids = GameServiceIds;
    const std::pair<Id, const char*> entries[] = {
        {Id::AchievementBackflip1, Ids::AchievementBackflip1}, {Id::AchievementBackflip2, Ids::AchievementBackflip2},
        {Id::AchievementBackflip3, Ids::AchievementBackflip3}, {Id::AchievementBackflip4, Ids::AchievementBackflip4},
        {Id::AchievementBackflip5, Ids::AchievementBackflip5}, {Id::AchievementBackflip6, Ids::AchievementBackflip6},
        {Id::AchievementBackflip7, Ids::AchievementBackflip7}, {Id::AchievementBackflip8, Ids::AchievementBackflip8},
    };
    GameAchievements::Table table;
    for (const auto& [id, serverId] : entries) table.emplace(id, GameAchievement(serverId, "", "", true));
    return table;
}
}  // namespace

ServiceInstance<GameAchievements> GameAchievements::_instance;

GameAchievements* GameAchievements::Instance() {
    if (GameAchievements* instance = _instance.Get()) return instance;
    return engine::GameObject::Create("GameAchievements")->AddComponent<GameAchievements>();
}

void GameAchievements::Awake() {
    if (!_instance.Claim(this)) return;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GameAchievements::OnEnable() {
    _instance.Adopt(this);
    // The fresh table starts with isAchieved false throughout, so flags loaded before a re-enable
    // are gone until the next LoadAchievements.
    _achievementsDict = BuildTable();
}

// Id 0 gives 1 and id 7 gives 128. The shift needs an id below the width of unsigned, so
// UnlockAchievement looks the id up in the table before it calls this.
unsigned GameAchievements::Bit(GameAchievementId achievementId) { return 1u << static_cast<unsigned>(achievementId); }

void GameAchievements::UnlockAchievement(GameAchievementId achievementId) {
    const auto entry = _achievementsDict.find(achievementId);
    if (entry == _achievementsDict.end() || entry->second.isAchieved) return;
    if (_refused & Bit(achievementId)) return;
    // The callback captures the id and not the iterator, because OnEnable may replace the table
    // before the answer arrives.
    engine::GamesService::Client().ReportProgress(entry->second.serverId, 100.0, {this, [this, achievementId](bool success) {
        if (!success) {
            _refused |= Bit(achievementId);
            return;
        }
        if (auto e = _achievementsDict.find(achievementId); e != _achievementsDict.end()) e->second.isAchieved = true;
    }});
}

void GameAchievements::LoadAchievements(engine::Completion<bool> onComplete) {
    _refused = 0;  // a new sign-in: what the service refused before may be reported again
    engine::GamesService::Client().LoadAchievements(
        {this, [this, onComplete = std::move(onComplete)](const engine::AchievementList& list) {
             // A null list and an empty one both count as failure, and the flags stay as they
             // were.
             if (!list || list->empty()) return onComplete(false);
             for (const engine::AchievementRecord& record : *list) {
                 for (auto& [id, achievement] : _achievementsDict) {
                     if (achievement.serverId != record.id) continue;
                     // The service's answer wins in both directions: a record that is not
                     // completed clears a flag set earlier.
                     achievement.isAchieved = record.completed;
                     break;
                 }
             }
             onComplete(true);
         }});
}

ENGINE_REGISTER_COMPONENT(GameAchievements);

}  // namespace game
