#pragma once

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "player/PlayerState.h"

#include <set>
#include <string>
#include <vector>

namespace game {
class Player;
}

namespace soak {

struct Prompts;

// What the soak saw go wrong, at the seconds of game time since the mode began.
struct Finding {
    float gameTime;
    std::string what;
};

// Looks at the running game after every frame for what random play must never reach:
// positions or velocities gone NaN or infinite, an athlete that no longer answers its
// controls or hangs in a passing state, the game held still with nothing to answer, a
// dialog or menu with no way out, no results after the last life, and any error logged.
class SoakChecks {
public:
    // An athlete pressed but unmoved, or in a passing state that goes nowhere (a fall from
    // high up goes on), this long (game time) is stuck.
    static constexpr float StuckSeconds = 5;
    static constexpr float PassingDistance = 1;
    // A press gets this long (game time) to act before it counts as unanswered.
    static constexpr float AnswerSeconds = 1;
    // The game may stand still this long with nothing on screen to answer; the tutorial's
    // stops wait for one exact press, which random play finds more slowly.
    static constexpr float StillSeconds = 5;
    static constexpr float TutorialStopSeconds = 60;
    // The failed results follow the last life's death music within this time.
    static constexpr float ResultsAfterDeathSeconds = 15;
    // A dialog or the in-game menu that random presses leave open this long has no way out.
    static constexpr float WaitingSeconds = 60;

    SoakChecks();
    ~SoakChecks();
    SoakChecks(const SoakChecks&) = delete;
    SoakChecks& operator=(const SoakChecks&) = delete;

    // After each frame of `delta` real seconds, with what was on screen at its end.
    void AfterFrame(float delta, const Prompts& prompts);
    // An exception out of the frame, or anything else the caller saw.
    void Report(std::string what);
    std::vector<Finding> TakeFindings();
    float GameTime() const { return _time; }

private:
    struct AthleteWatch {
        engine::Ref<game::Player> athlete;
        game::PlayerState state;
        float stateSince;          // scaled game time
        engine::Vector2 passingAt; // a passing state's place, while it goes nowhere
        float passingSince;        // scaled game time
        engine::Vector2 anchor;    // where it was when the window began
        float windowSince;         // scaled game time
        float firstPress = -1;     // the first press in the window that should have moved it
        bool action = false, left = false, right = false;  // held last frame
        float deadFor = 0;         // real seconds with no lives and nothing on screen
    };

    void CheckNumbers();
    void CheckAthletes(float delta, const Prompts& prompts);
    void CheckAthlete(AthleteWatch& watch, float delta, const Prompts& prompts);
    void CheckStill(float delta, const Prompts& prompts);
    void CheckWaiting(float delta, const Prompts& prompts);
    static void Restart(AthleteWatch& watch, float now);

    engine::Log::Sink _previousSink;
    std::set<std::string, std::less<>> _warnings;  // each printed once
    std::vector<Finding> _findings;
    std::vector<AthleteWatch> _athletes;
    float _time = 0;        // real seconds of game frames
    float _scaledTime = 0;  // the game's own clock
    float _stillFor = 0;
    std::string _waitingOn;  // the dialog, or the menu, on screen
    float _waitingFor = 0;
};

}  // namespace soak
