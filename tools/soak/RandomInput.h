#pragma once

#include "platform/core/Math.h"
#include "platform/input/Key.h"

#include <random>
#include <vector>

namespace engine {
class Gamepad;
class InputControl;
class Keyboard;
class Mouse;
}  // namespace engine

namespace soak {

// A restless player at a virtual keyboard, mouse and up to two pads: presses and holds the
// game's keys and buttons for random lengths, a few at once. In play it steers the athletes
// (now and then opening the in-game menu); in menus and dialogs it moves the selection,
// presses, goes back, and clicks buttons with the mouse. Now and then in play it grabs an
// athlete with the mouse and flings it about (practice lets a fallen one be dragged). Play
// leans one way along the course
// for half a minute or so at a time, and goes by turns from travelling (long runs, few
// tricks) to trying everything where it got to, so that the athletes get everywhere.
class RandomInput {
public:
    RandomInput(std::mt19937& random, int gamepads);
    RandomInput(const RandomInput&) = delete;
    RandomInput& operator=(const RandomInput&) = delete;

    // This frame's presses and releases; `menus` picks navigation over play.
    void Frame(bool menus);
    // A mouse click at a screen point over the next three frames: move, press, release.
    void Click(engine::Vector2 point);
    bool Clicking() const { return _dragFrame >= 0; }

private:
    enum class Kind { Button, Stick, Dpad };
    enum class Use { Steer, Run, Climb, Trick, Other };
    struct Option {
        engine::InputControl* control;
        Kind kind;
        float weight;
        Use use = Use::Other;
        int direction = 0;  // -1 or 1 for a key that steers left or right
    };
    struct Hold {
        engine::InputControl* control;
        Kind kind;
        int framesLeft;
    };

    void BuildOptions();
    void AddKeys(std::vector<Option>& to, std::initializer_list<engine::Key> keys, float weight, Use use = Use::Other,
                 int direction = 0);
    void AddPadOptions(engine::Gamepad& pad);
    void StartHold(const std::vector<Option>& from, int longest);
    void ReleaseExpired();
    void Release(const Hold& hold);
    void ClickRandomButton();
    void GrabAnAthlete();
    // Pointer to `point`, button down, `heldFrames` frames moving by `step` each, button up.
    void Drag(engine::Vector2 point, int heldFrames, engine::Vector2 step);
    void StepDrag();
    void Press(const Option& option, int frames);
    int HoldFrames(int longest, bool travelling);
    engine::Vector2 RandomDirection();
    bool Travelling() const;
    // How much more or less often than its weight an option is pressed now.
    float Leaning(const Option& option) const;

    std::mt19937& _random;
    engine::Keyboard& _keyboard;
    engine::Mouse& _mouse;
    std::vector<engine::Gamepad*> _pads;
    std::vector<Option> _playOptions;
    std::vector<Option> _menuOptions;
    std::vector<Hold> _holds;
    engine::Vector2 _dragPoint, _dragStep;
    int _dragFrame = -1;  // frames into the click or drag under way
    int _dragHeld = 0;
    int _heading = 1;  // the way play leans along the course
    bool _leaning = false;  // in play rather than menus
    bool _travelMood = false;  // travelling by turns with trying everything
};

}  // namespace soak
