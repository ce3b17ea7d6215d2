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
    // A beginner's standing backflip that comes down in a chain area springs into the free
    // chained jump: its flip and landing, counted from the backflip's first press.
    static constexpr int FreeChainFlip = 127, FreeChainLand = 188;
    // A running front flip chained by the action button held with right and the run key
    // through its touch-down: the hold, the chained flip and its landing, counted from the
    // take-off press.
    static constexpr int ChainHold = 50, ChainFlip = 88, ChainLand = 124;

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
    // A standing backflip into a chain area, then the flip and landing of the free chained jump.
    void StandingBackflipIntoFreeChain(int tail = 120);
    // Runs right `runFrames`, front flips, and chains a running jump at the touch-down by
    // holding the action button, right and the run key; flips and lands that one too.
    void RunningFrontflipChained(int runFrames = FrontflipRun, int tail = 120);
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
