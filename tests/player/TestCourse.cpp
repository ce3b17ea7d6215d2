/*
 * Sets an athlete up on a loaded course and drives it frame by frame for the player tests.
 * Construction loads the scene, attaches the recorder and resets the athlete, and the press
 * helpers hand it input and then step the world. Both ways of starting clear the reports last, so
 * a test reads what its own steps caused and not what the reset did.
 */
#include "player/TestCourse.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

#include <stdexcept>

namespace game::test {

TestCourse::TestCourse() : _world("test_course") {
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    _player = _world.Find<Player>("Player");
    if (!_player) throw std::runtime_error("test_course has no athlete");
    _player->SetPlayerDelegate(&_reports);
    // As the level's controller does at its start: the athlete at its spawn point.
    _player->SetSpawnPointAt(FlatX, 0);
    _player->ResetPlayer();
    _reports.Clear();
}

void TestCourse::StartAt(float x, float y) {
    _player->SetSpawnPointAt(x, y);
    _player->ResetPlayer();
    _world.Step(30);
    _reports.Clear();
}

bool TestCourse::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        _world.Step();
    }
    // The condition is tested before each step and once more after the last, so a change made by
    // the final frame counts, and a `maxFrames` of 0 just tests the present state.
    return condition();
}

void TestCourse::PressAction(int heldFrames) {
    _player->SetControllerAction(true);
    _player->Action();
    _world.Step(heldFrames);
    _player->SetControllerAction(false);
}

void TestCourse::PressActionAt(std::initializer_list<int> frames, int tail) {
    int now = 0;
    for (int at : frames) {
        // Offsets must rise, because PressAction itself uses one frame. For {0, 10} the first
        // press leaves `now` at 1, nine frames are stepped, and the second press falls on frame
        // 10.
        if (at > now) _world.Step(at - now);
        now = at;
        PressAction();
        ++now;
    }
    _world.Step(tail);
}

float TestCourse::FootAngle() const {
    auto* foot = _player->transform().Find("Ragdoll/LowerTorso/ThighR/CalfR/FootR");
    return foot->gameObject().GetComponent<engine::Rigidbody2D>()->Rotation();
}

std::string StateName(PlayerState state) {
    // Indexed by the enum's value, so the order here must match PlayerState; a value outside the
    // table comes back as its number.
    static const char* const names[] = {
        "None", "Stand", "Walk", "Run", "Jump", "Fall", "FallImpact", "FallStand", "Leader", "LeaderPullUp", "Teleport",
        "ClimbCrouch", "ClimbJump", "ClimbHang", "ClimbPull", "ClimbLand", "EnterWater", "SwimStill", "Swim",
        "ExitWater", "BackflipStand", "BackflipChair", "BackflipJump", "Backflip1", "Backflip2", "BackflipLanding",
        "Ragdoll", "FrontflipJump", "Frontflip", "FrontBackflip1", "FrontBackflip2", "FrontflipLanding", "PushUp",
        "ResetAtLastObjectiveNormalWait", "ResetAtLastObjectiveNormal"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : std::to_string(i);
}

}  // namespace game::test
