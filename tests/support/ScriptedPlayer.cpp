/*
 * Plays a level by queuing key and mouse changes on virtual devices and then running the world's
 * frames so that they take effect. The tricks are lists of frame offsets handed to TapAt, and the
 * running flips add keys held across those taps. Walking steps the world until the athlete's
 * position meets a goal, and clicks find their target by object path. Game time passes only where
 * a method steps the world, so a bare Press or Release waits for the next step.
 */
#include "support/ScriptedPlayer.h"

#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "support/UiKit.h"
#include "support/VirtualInput.h"

#include <stdexcept>

namespace game::test {

using engine::Key;
using engine::test::VirtualInput;

ScriptedPlayer::ScriptedPlayer(engine::test::World& world)
    : _world(world), _keyboard(VirtualInput::AddKeyboard()), _mouse(VirtualInput::AddMouse()) {}

Player& ScriptedPlayer::Athlete() {
    Player* athlete = _world.Find<Player>("Player");
    if (!athlete) throw std::runtime_error("the scene has no active athlete \"Player\"");
    return *athlete;
}

void ScriptedPlayer::Tap(Key key) {
    Press(key);
    _world.Step();
    Release(key);
}

// Offsets must rise. For {0, 30} the first tap uses frame 0 and leaves `now` at 1, so 29 more
// frames run before the second. Adjacent offsets would queue a release and the next press for the
// same frame.
void ScriptedPlayer::TapAt(Key key, std::initializer_list<int> frames, int tail) {
    int now = 0;
    for (int at : frames) {
        if (at > now) _world.Step(at - now);
        Tap(key);
        now = at + 1;
    }
    _world.Step(tail);
}

void ScriptedPlayer::Press(Key key) { VirtualInput::Press(_keyboard, key); }
void ScriptedPlayer::Release(Key key) { VirtualInput::Release(_keyboard, key); }

bool ScriptedPlayer::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        _world.Step();
    }
    // One more look, since the last step may have met the condition; with `maxFrames` 0 it is the
    // only one.
    return condition();
}

void ScriptedPlayer::StandingBackflip(int tail) { TapAt(Key::Space, {0, BackflipJump, BackflipFlip, BackflipLand}, tail); }

void ScriptedPlayer::StandingBackflipIntoFreeChain(int tail) {
    TapAt(Key::Space, {0, BackflipJump, BackflipFlip, BackflipLand, FreeChainFlip, FreeChainLand}, tail);
}

void ScriptedPlayer::RunningFrontflipChained(int runFrames, int tail) {
    // The front flip landed at FrontflipLand; then everything held for the chain from ChainHold.
    RunningFrontflip(true, runFrames, ChainHold - FrontflipLand - 1);
    // This is frame 50 from the take-off: the landing tap used frame 44 and the tail 50 - 44 - 1 =
    // 5 more.
    for (Key key : {Key::D, Key::LeftShift, Key::Space}) Press(key);
    _world.Step(ChainFlip - ChainHold);
    for (Key key : {Key::Space, Key::D, Key::LeftShift}) Release(key);
    // Gives Space a frame up before it is pressed again: the flip's tap falls on frame 89, and the
    // landing 35 frames later on 124.
    _world.Step();
    TapAt(Key::Space, {0, ChainLand - ChainFlip - 1}, tail);
}

void ScriptedPlayer::RunningFrontflip(bool right, int runFrames, int tail) {
    // The direction first: the run key only runs once the athlete walks.
    Press(right ? Key::D : Key::A);
    _world.Step();
    Press(Key::LeftShift);
    _world.Step(runFrames);
    Frontflip(right, FrontflipLand, tail);
}

void ScriptedPlayer::Frontflip(bool right, int land, int tail) {
    // The direction stays held through the take-off (letting go stops the run) and the flip press.
    TapAt(Key::Space, {0, FrontflipFlip}, 1);
    Release(right ? Key::D : Key::A);
    Release(Key::LeftShift);
    // The flip's tap and the tail after it used two frames, so the default landing comes at 14 + 2
    // + 28 = 44.
    TapAt(Key::Space, {land - FrontflipFlip - 2}, tail);
}

bool ScriptedPlayer::WalkTo(float x, bool run, int maxFrames) {
    Player& athlete = Athlete();
    // Chosen once at the start, so passing `x` ends the walk instead of turning the athlete round.
    const bool right = x > athlete.X();
    const Key direction = right ? Key::D : Key::A;
    Press(direction);
    _world.Step();
    if (run) Press(Key::LeftShift);
    const bool there = StepUntil([&] { return right ? athlete.X() >= x : athlete.X() <= x; }, maxFrames);
    Release(direction);
    Release(Key::LeftShift);
    _world.Step(30);
    return there;
}

void ScriptedPlayer::Click(const std::string& objectPath) {
    engine::GameObject* target = engine::GameObject::Find(objectPath);
    if (!target) throw std::runtime_error("no active UI object \"" + objectPath + "\"");
    VirtualInput::Move(_mouse.Position(), engine::test::UiKit::CenterOf(*target));
    // The pointer rests on the target for a frame before the button goes down.
    _world.Step();
    VirtualInput::Press(_mouse.LeftButton());
    _world.Step();
    VirtualInput::Release(_mouse.LeftButton());
    _world.Step();
}

void ScriptedPlayer::Choose(const std::string& dialog, Button button) {
    // Indexed by the Button enum, so both must keep the same order.
    static const char* const names[] = {"UpperButton", "MiddleButton", "BottomButton"};
    Click("Canvas/" + dialog + "/" + names[static_cast<int>(button)]);
}

}  // namespace game::test
