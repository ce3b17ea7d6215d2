#pragma once

#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "support/World.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace game {
class Player;
}

namespace game::test {

// A person at a virtual keyboard and mouse playing athlete one of a level scene: every
// press goes through the input layer and the scene's controller, as in a real game. The
// trick timings are frames at 60 Hz that land with our physics.
class ScriptedPlayer {
public:
    enum class Button { Upper, Middle, Bottom };

    // Standing backflip: crouch, jump, flip, land.
    static constexpr int BackflipJump = 30, BackflipFlip = 50, BackflipLand = 67;
    // Front flip from a run: take off, flip, land, counted from the take-off press.
    static constexpr int FrontflipRun = 40, FrontflipFlip = 14, FrontflipLand = 44;
    // Out of the water, at swimming speed, the flip comes round sooner.
    static constexpr int SwimFrontflipLand = 35;

    explicit ScriptedPlayer(engine::test::World& world);

    engine::Keyboard& Keyboard() { return _keyboard; }
    Player& Athlete();

    // A key down for one frame, then up (its release reports in the frame after).
    void Tap(engine::Key key);
    // Taps the key at each frame offset counted from now, then steps `tail` frames more.
    void TapAt(engine::Key key, std::initializer_list<int> frames, int tail);
    void Press(engine::Key key);
    void Release(engine::Key key);
    // Steps until the condition holds or `maxFrames` pass; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    // From standing: the four presses of a backflip, then `tail` frames to land and stand.
    void StandingBackflip(int tail = 120);
    // Runs `runFrames` toward `right` (the run key held), takes off, flips and lands, and
    // lets go of every key; `tail` frames follow the landing press.
    void RunningFrontflip(bool right = true, int runFrames = FrontflipRun, int tail = 120);
    // The front flip of a walk, run or swim under way toward `right` (its keys held): the
    // take-off, flip and landing presses, letting go of the keys after the flip.
    void Frontflip(bool right = true, int land = FrontflipLand, int tail = 120);
    // Walks (or runs) until the athlete's x reaches `x`, then lets go and lets it stand.
    // False when it is not there within `maxFrames`.
    bool WalkTo(float x, bool run = false, int maxFrames = 3600);

    // A mouse click at the centre of a UI object ("Canvas/GetReadyDialog/UpperButton").
    void Click(const std::string& objectPath);
    // A click on one of the three buttons of the dialog "Canvas/<dialog>".
    void Choose(const std::string& dialog, Button button);

private:
    engine::test::World& _world;
    engine::Keyboard& _keyboard;
    engine::Mouse& _mouse;
};

}  // namespace game::test
