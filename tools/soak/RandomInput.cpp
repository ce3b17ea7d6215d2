/*
 * Plays the game at random through virtual devices, one Frame call per game frame. Each call first
 * lets expired holds go, then may turn the heading or the travel mood, and then does at most one
 * thing: the next step of a mouse click or grab, the start of one, or a new held press. Presses
 * are drawn by weight from a play or a menu table built in the constructor, and _holds remembers
 * what is down until its frames run out. Chance comes from the caller's generator, so adding,
 * dropping or reordering a draw changes what a given seed plays afterwards.
 */
#include "soak/RandomInput.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "support/UiKit.h"
#include "support/VirtualInput.h"

#include <algorithm>
#include <cmath>

namespace soak {

using engine::Key;
using engine::test::VirtualInput;

namespace {
// Chances per frame of a new press, and how many presses may be held together.
constexpr float PlayPressChance = 0.15f, MenuPressChance = 0.06f, MenuClickChance = 0.006f, GrabChance = 0.002f;
// These limits count entries in _holds; the mouse button of a click or grab is not among them.
constexpr size_t PlayHoldsAtOnce = 4, MenuHoldsAtOnce = 2;
constexpr int LongestPlayHold = 120, LongestMenuHold = 8;
// The heading turns about every 40 s; steering along it comes this much more often than
// against it, and a stick leans along it this often.
constexpr float HeadingTurnChance = 1.0f / 2400, AlongHeading = 4, AgainstHeading = 0.5f, StickAlongHeading = 0.8f;
// Travelling lasts about 15 s and trying everything about 20 s; while travelling, steering
// and running are held long, fewer keys at once and climbing more often (ledges bar the
// way, and up climbs only on its own), tricks and the other keys seldom.
constexpr float TravelStartChance = 1.0f / 1200, TravelEndChance = 1.0f / 900;
constexpr float TravelRunning = 2, TravelClimbing = 3, TravelTricks = 0.15f, TravelOthers = 0.3f, TravelAgainstHeading = 0.25f;
constexpr size_t TravelHoldsAtOnce = 2;
constexpr int TravelHoldMin = 40;
// A grab holds up to two seconds and moves the pointer up to this many pixels a frame.
constexpr int LongestGrab = 120;
constexpr float GrabSpeed = 40;
}  // namespace

// The generator is kept by reference, so it must outlive this object.
RandomInput::RandomInput(std::mt19937& random, int gamepads)
    : _random(random), _keyboard(VirtualInput::AddKeyboard()), _mouse(VirtualInput::AddMouse()) {
    for (int i = 0; i < gamepads; ++i) _pads.push_back(&VirtualInput::AddGamepad("Soak Gamepad " + std::to_string(i + 1)));
    // Comes after the pads are added, because it gives each pad in _pads its options.
    BuildOptions();
}

// Each key gets the full weight rather than a share of it: two keys at 0.7 add 1.4 to the table.
void RandomInput::AddKeys(std::vector<Option>& to, std::initializer_list<Key> keys, float weight, Use use, int direction) {
    for (Key key : keys) to.push_back({&_keyboard.KeyControl(key), Kind::Button, weight, use, direction});
}

// Weights: steering and the action button most, the rarer keys now and then, the menu key
// about once in half a minute of play.
void RandomInput::BuildOptions() {
    auto& play = _playOptions;
    AddKeys(play, {Key::A}, 6, Use::Steer, -1);
    AddKeys(play, {Key::D}, 6, Use::Steer, 1);
    AddKeys(play, {Key::Space}, 6, Use::Trick);
    AddKeys(play, {Key::W}, 2, Use::Climb);
    AddKeys(play, {Key::S}, 2);
    AddKeys(play, {Key::LeftShift}, 3, Use::Run);
    AddKeys(play, {Key::Digit1, Key::Digit2}, 0.7f);
    AddKeys(play, {Key::R, Key::F, Key::V, Key::Equals, Key::Minus, Key::Digit3, Key::Digit4}, 0.3f);
    AddKeys(play, {Key::LeftArrow}, 4, Use::Steer, -1);
    AddKeys(play, {Key::RightArrow}, 4, Use::Steer, 1);
    AddKeys(play, {Key::Enter}, 4, Use::Trick);
    AddKeys(play, {Key::UpArrow}, 1.5f, Use::Climb);
    AddKeys(play, {Key::DownArrow}, 1.5f);
    AddKeys(play, {Key::RightShift}, 2, Use::Run);
    AddKeys(play, {Key::RightCtrl, Key::NumpadEnter}, 0.5f, Use::Trick);
    AddKeys(play, {Key::Numpad8}, 0.5f, Use::Climb);
    AddKeys(play, {Key::Numpad2}, 0.5f);
    AddKeys(play, {Key::Numpad4}, 0.5f, Use::Steer, -1);
    AddKeys(play, {Key::Numpad6}, 0.5f, Use::Steer, 1);
    AddKeys(play, {Key::LeftBracket, Key::RightBracket}, 0.5f);
    AddKeys(play, {Key::P, Key::Semicolon}, 0.2f);
    // The keyboard's play weights add up to about 50, so before any leaning and without pads this
    // is one pick in two hundred.
    AddKeys(play, {Key::Escape}, 0.25f);

    // These entries need no use or direction, since Leaning returns 1 in menus and the weights
    // count as written.
    auto& menu = _menuOptions;
    AddKeys(menu, {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}, 3);
    AddKeys(menu, {Key::W, Key::A, Key::S, Key::D}, 1);
    AddKeys(menu, {Key::Enter}, 2);
    AddKeys(menu, {Key::Space}, 1.5f);
    AddKeys(menu, {Key::Escape}, 0.8f);

    for (engine::Gamepad* pad : _pads) AddPadOptions(*pad);
}

void RandomInput::AddPadOptions(engine::Gamepad& pad) {
    auto& play = _playOptions;
    // The direction stays 0 because a stick can go either way: the heading does not change how
    // often it is picked, and RandomDirection leans the stick itself.
    play.push_back({&pad.LeftStick(), Kind::Stick, 6, Use::Steer});
    play.push_back({&pad.ButtonSouth(), Kind::Button, 6, Use::Trick});
    play.push_back({&pad.ButtonWest(), Kind::Button, 3, Use::Run});
    play.push_back({&pad.Dpad(), Kind::Dpad, 1});
    for (engine::InputControl* control : {&pad.LeftShoulder(), &pad.RightShoulder(), &pad.ButtonEast()})
        play.push_back({control, Kind::Button, 0.5f});
    for (engine::InputControl* control : {&pad.ButtonNorth(), &pad.LeftTrigger(), &pad.RightTrigger()})
        play.push_back({control, Kind::Button, 0.3f});
    play.push_back({&pad.RightStick(), Kind::Stick, 0.3f});
    play.push_back({&pad.LeftStickPress(), Kind::Button, 0.1f});
    play.push_back({&pad.Start(), Kind::Button, 0.12f});
    play.push_back({&pad.Select(), Kind::Button, 0.06f});

    auto& menu = _menuOptions;
    menu.push_back({&pad.Dpad(), Kind::Dpad, 3});
    menu.push_back({&pad.LeftStick(), Kind::Stick, 2});
    menu.push_back({&pad.ButtonSouth(), Kind::Button, 2});
    menu.push_back({&pad.ButtonEast(), Kind::Button, 0.6f});
    menu.push_back({&pad.Start(), Kind::Button, 0.3f});
}

void RandomInput::Frame(bool menus) {
    // Runs before the early returns below, so held keys still expire during a grab, which can take
    // 123 frames.
    ReleaseExpired();
    std::uniform_real_distribution<float> chance(0, 1);
    if (chance(_random) < HeadingTurnChance) _heading = -_heading;
    if (chance(_random) < (_travelMood ? TravelEndChance : TravelStartChance)) _travelMood = !_travelMood;
    // Set before anything is started, as Travelling, Leaning and RandomDirection all read it.
    _leaning = !menus;
    // A click or grab under way takes the whole frame and runs to its release even if a menu opens
    // meanwhile.
    if (Clicking()) {
        StepDrag();
        return;
    }
    // The frame ends here even when no button was found to click.
    if (menus && chance(_random) < MenuClickChance) {
        ClickRandomButton();
        return;
    }
    if (!menus && chance(_random) < GrabChance) {
        GrabAnAthlete();
        return;
    }
    // When the limit drops, as on starting to travel, holds above it are not cut short; new ones
    // just wait until enough have expired.
    const size_t atOnce = menus ? MenuHoldsAtOnce : Travelling() ? TravelHoldsAtOnce : PlayHoldsAtOnce;
    if (_holds.size() < atOnce && chance(_random) < (menus ? MenuPressChance : PlayPressChance))
        StartHold(menus ? _menuOptions : _playOptions, menus ? LongestMenuHold : LongestPlayHold);
}

void RandomInput::Click(engine::Vector2 point) { Drag(point, 0, {}); }

// Takes heldFrames + 3 frames, the first of them at once in this call. Start one only while
// Clicking() is false, as Frame does: a new start overwrites the progress from which the button's
// release is worked out.
void RandomInput::Drag(engine::Vector2 point, int heldFrames, engine::Vector2 step) {
    _dragPoint = point;
    _dragHeld = heldFrames;
    _dragStep = step;
    _dragFrame = 0;
    StepDrag();
}

// Frame 0 moves, frame 1 presses, then come the held frames and the release. With _dragHeld 3,
// frames 2, 3 and 4 move the pointer and frame 5 releases; with 0, as for a click, frame 2
// releases.
void RandomInput::StepDrag() {
    const int frame = _dragFrame++;
    if (frame == 0) {
        VirtualInput::Move(_mouse.Position(), _dragPoint);
    } else if (frame == 1) {
        VirtualInput::Press(_mouse.LeftButton());
    } else if (frame - 2 < _dragHeld) {
        // The pointer stays on the screen, as a finger does.
        _dragPoint += _dragStep;
        _dragPoint.x = std::clamp(_dragPoint.x, 0.0f, static_cast<float>(engine::Screen::Width()));
        _dragPoint.y = std::clamp(_dragPoint.y, 0.0f, static_cast<float>(engine::Screen::Height()));
        VirtualInput::Move(_mouse.Position(), _dragPoint);
    } else {
        VirtualInput::Release(_mouse.LeftButton());
        // Marks the mouse as free again, which is what Clicking() tests.
        _dragFrame = -1;
    }
}

// On one of the athletes' bodies, then away in a random direction and speed.
void RandomInput::GrabAnAthlete() {
    engine::Camera* camera = engine::Camera::Main();
    const auto bodies = engine::GameObject::FindObjectsOfType<engine::Rigidbody2D>();
    std::vector<engine::Rigidbody2D*> parts;
    for (engine::Rigidbody2D* body : bodies)
        if (body->Simulated() && body->gameObject().GetComponentInParent<game::Player>()) parts.push_back(body);
    // An empty list must stop here, since size() - 1 would wrap round to a huge index.
    if (!camera || parts.empty()) return;
    const engine::Rigidbody2D& part = *parts[std::uniform_int_distribution<size_t>(0, parts.size() - 1)(_random)];
    // The body's place is turned into screen pixels, the unit in which the pointer and the step
    // are given.
    const engine::Vector3 at = camera->WorldToScreenPoint({part.Position().x, part.Position().y, 0});
    const int frames = std::uniform_int_distribution<int>(1, LongestGrab)(_random);
    const float speed = std::uniform_real_distribution<float>(0, GrabSpeed)(_random);
    // A full turn in radians, so any direction is as likely as another.
    const float angle = std::uniform_real_distribution<float>(0, 6.2831853f)(_random);
    Drag({at.x, at.y}, frames, {speed * std::cos(angle), speed * std::sin(angle)});
}

void RandomInput::ClickRandomButton() {
    std::vector<engine::Button*> buttons;
    for (engine::Button* button : engine::GameObject::FindObjectsOfType<engine::Button>())
        if (button->IsActiveAndEnabled() && button->IsInteractable()) buttons.push_back(button);
    // As with the athletes' bodies, an empty list would make the upper bound below wrap round.
    if (buttons.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, buttons.size() - 1);
    Click(engine::test::UiKit::CenterOf(buttons[pick(_random)]->gameObject()));
}

void RandomInput::StartHold(const std::vector<Option>& from, int longest) {
    std::vector<float> weights;
    // With the heading at 1, D weighs 6 * 4 = 24 and A 6 * 0.5 = 3, eight to one; while travelling
    // A falls to 1.5, sixteen to one.
    for (const Option& option : from) weights.push_back(option.weight * Leaning(option));
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const Option& option = from[pick(_random)];
    // Compared by control, because the play and menu tables share keys and a hold begun in one may
    // last into the other. A control already down is skipped without a second draw; two holds on
    // it would let the first to expire release it under the other.
    const bool held = std::any_of(_holds.begin(), _holds.end(), [&](const Hold& h) { return h.control == option.control; });
    const bool travel = Travelling() && (option.use == Use::Steer || option.use == Use::Run);
    if (!held) Press(option, HoldFrames(longest, travel));
}

void RandomInput::Press(const Option& option, int frames) {
    switch (option.kind) {
        case Kind::Button: VirtualInput::Press(*option.control); break;
        case Kind::Stick: VirtualInput::Move(*option.control, RandomDirection()); break;
        case Kind::Dpad: {
            const engine::Vector2 d = RandomDirection();
            // A cross has no half tilt: a full diagonal of (0.707, 0.707) rounds to (1, 1), two
            // directions at once.
            VirtualInput::Move(*option.control, {std::round(d.x), std::round(d.y)});
            break;
        }
    }
    _holds.push_back({option.control, option.kind, frames});
}

// Half are taps, a third short holds, the rest long ones; long ones all when travelling.
int RandomInput::HoldFrames(int longest, bool travelling) {
    // Between 40 and 120 frames in play; the min keeps the lower bound from passing the upper,
    // which the distribution requires.
    if (travelling) return std::uniform_int_distribution<int>(std::min(TravelHoldMin, longest), longest)(_random);
    const float roll = std::uniform_real_distribution<float>(0, 1)(_random);
    // In play the three ranges are 1 to 6, 6 to 40 and 40 to 120 frames. In menus, where longest
    // is 8, they shrink to 1 to 6, 6 to 8 and exactly 8.
    const int shortest = roll < 0.5f ? 1 : roll < 0.85f ? 6 : 40;
    const int upTo = roll < 0.5f ? 6 : roll < 0.85f ? 40 : longest;
    return std::uniform_int_distribution<int>(std::min(shortest, longest), std::min(upTo, longest))(_random);
}

// Travel needs the game's time running: at a tutorial stop only the press it teaches goes on.
bool RandomInput::Travelling() const { return _travelMood && _leaning && engine::Time::TimeScale() > 0; }

float RandomInput::Leaning(const Option& option) const {
    if (!_leaning) return 1;
    // Options without a direction are neutral here, whichever way play is heading.
    const float heading = option.direction == 0 ? 1.0f
                          : option.direction == _heading ? AlongHeading
                          : Travelling() ? TravelAgainstHeading : AgainstHeading;
    if (!Travelling()) return heading;
    switch (option.use) {
        case Use::Steer: return heading;
        case Use::Run: return TravelRunning;
        case Use::Climb: return TravelClimbing;
        case Use::Trick: return TravelTricks;
        case Use::Other: return TravelOthers;
    }
    return 1;
}

// One of eight directions, at walking pace or full tilt; in play most often along the heading.
engine::Vector2 RandomInput::RandomDirection() {
    // Eight steps of an eighth of a turn, counted from straight right.
    const int direction = std::uniform_int_distribution<int>(0, 7)(_random);
    const float tilt = std::uniform_int_distribution<int>(0, 1)(_random) ? 1.0f : 0.5f;
    const float angle = static_cast<float>(direction) * 0.785398163f;
    engine::Vector2 v{tilt * std::cos(angle), tilt * std::sin(angle)};
    // Three of the eight directions point against the heading and four in five of those are
    // mirrored, so about 7.5 % of picks still go against it and 67.5 % along it; straight up and
    // down stay as they are.
    const bool against = v.x * static_cast<float>(_heading) < 0;
    if (_leaning && against && std::uniform_real_distribution<float>(0, 1)(_random) < StickAlongHeading) v.x = -v.x;
    return v;
}

void RandomInput::ReleaseExpired() {
    // A hold of one frame is released at the start of the next Frame call, so it spans one game
    // frame. Releasing comes before erasing, as the entry holds the control to release.
    for (Hold& hold : _holds)
        if (--hold.framesLeft <= 0) Release(hold);
    std::erase_if(_holds, [](const Hold& h) { return h.framesLeft <= 0; });
}

void RandomInput::Release(const Hold& hold) {
    // Sticks and crosses are let go by moving them back to the centre.
    if (hold.kind == Kind::Button) VirtualInput::Release(*hold.control);
    else VirtualInput::Move(*hold.control, engine::Vector2{});
}

}  // namespace soak
