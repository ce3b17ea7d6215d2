/*
 * Records what an athlete reports, so a test can play a trick first and check the reports
 * afterwards. Each callback adds a name to one shared list, and those with a value also add it to
 * a list of their own. The pointers to objectives are stored as received and are not owned here.
 */
#pragma once

#include "player/IPlayerDelegate.h"
#include "player/Player.h"

#include <string>
#include <vector>

namespace game::test {

// Keeps every report of an athlete, in order, for the tests to read.
class RecordingPlayerDelegate final : public IPlayerDelegate {
public:
    struct TrickScore {
        int score, multiplier;
        bool hide;
    };

    // The only list that shows the order between different kinds of report; the others keep order
    // within one kind.
    std::vector<std::string> calls;
    std::vector<int> lives;
    std::vector<float> stamina;
    std::vector<int> totals;
    std::vector<TrickScore> trickScores;
    std::vector<int> experience;
    std::vector<PlayerResults> landings;
    std::vector<GameObjective*> objectives;
    std::vector<GameObjective*> entered;
    std::vector<GameObjective*> completed;
    std::vector<float> hardLandings;
    int combos = 0;
    int resetsAtSpawnPoint = 0;

    // Assigning a fresh object empties the lists and zeroes the counters, while the address an
    // athlete holds as its delegate stays the same.
    void Clear() { *this = RecordingPlayerDelegate(); }
    // The last final (hide) trick score, or -2 when none was paid.
    int LastPaidTrick() const {
        // Searches from the newest report back and skips running scores and crashes: after a final
        // 960 and then a crash's -1, it still returns 960.
        for (auto it = trickScores.rbegin(); it != trickScores.rend(); ++it)
            if (it->hide && it->score >= 0) return it->score;
        // Differs from a crash's -1 and from a trick that really paid 0.
        return -2;
    }

    // Power-up changes go into the shared list only, with the new state as part of the name.
    void OnLowGravityPowerUpChanged(Player*, bool on) override { calls.push_back(on ? "lowGravity:on" : "lowGravity:off"); }
    void OnSloMoPowerUpChanged(Player*, bool on) override { calls.push_back(on ? "sloMo:on" : "sloMo:off"); }
    void OnLifesNumberChanged(int n) override { calls.push_back("lives"); lives.push_back(n); }
    void OnStaminaChanged(float s) override { calls.push_back("stamina"); stamina.push_back(s); }
    void OnTotalScoreChanged(int s) override { calls.push_back("total"); totals.push_back(s); }
    void OnTrickScoreChanged(int s, int m, bool hide) override { calls.push_back("trick"); trickScores.push_back({s, m, hide}); }
    void OnAddExperience(int e) override { calls.push_back("experience"); experience.push_back(e); }
    void OnLandedWithResult(PlayerResults r) override { calls.push_back("landed"); landings.push_back(r); }
    void OnObjective(GameObjective* o) override { calls.push_back("objective"); objectives.push_back(o); }
    void OnPlayerEnteredObjectiveStart(Player*, GameObjective* o) override { calls.push_back("enteredStart"); entered.push_back(o); }
    void OnPlayerCompletedObjective(Player*, GameObjective* o) override { calls.push_back("completed"); completed.push_back(o); }
    void OnHardLanding(float p) override { calls.push_back("hardLanding"); hardLandings.push_back(p); }
    void OnComboTrick() override { calls.push_back("combo"); ++combos; }
    void OnResetAtSpawnPointNormal() override { calls.push_back("resetAtSpawnPoint"); ++resetsAtSpawnPoint; }
};

}  // namespace game::test
