#pragma once

#include "player/Player.h"
#include "player/RecordingPlayerDelegate.h"
#include "support/World.h"

#include <functional>
#include <string>

namespace game::test {

// The athlete on assets/scenes/test_course.json, with its reports recorded and the
// physics step at 1/60 s as in a level. Places are those of the course file.
class TestCourse {
public:
    static constexpr float FlatX = 0;          // flat ground, all around
    static constexpr float BelowLedgeX = 7.6f; // in the climb area, in front of the 2.5 high ledge
    static constexpr float LedgeTop = 2.5f;
    static constexpr float PoolLeft = 16, PoolRight = 22, WaterY = 0;
    static constexpr float TrampolineX = 27, TrampolineTop = 0.1f;
    static constexpr float ElevatorX = 37;
    static constexpr float ObjectiveX = 50, ObjectiveFinishX = 56;

    // Loaded and reset at the spawn point on flat ground, as a level starts; no frame has run.
    TestCourse();

    engine::test::World& world() { return _world; }
    Player& player() { return *_player; }
    RecordingPlayerDelegate& reports() { return _reports; }

    // Puts the athlete standing at (x, y) as a fresh start does, lets it settle, and clears the reports.
    void StartAt(float x, float y = 0);
    void Step(int frames = 1) { _world.Step(frames); }
    // Steps until the condition holds or `maxFrames` pass; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);
    // The action button pressed for one frame and released, as the controller does.
    void PressAction(int heldFrames = 1);
    // Presses the action button at each frame offset (counted from now), then steps `tail` frames more.
    void PressActionAt(std::initializer_list<int> frames, int tail);

    float FootAngle() const;  // rotation of the right foot, degrees

private:
    engine::test::World _world;
    Player* _player = nullptr;
    RecordingPlayerDelegate _reports;
};

std::string StateName(PlayerState state);

}  // namespace game::test
