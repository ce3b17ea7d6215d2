/*
 * Translates SDL events into queued changes on the engine's devices. A listener on the platform
 * events hands each event to State::Handle, which finds the device by SDL's id, converts the value
 * and queues it for the next input update. Scroll is the exception: it adds up in State and is
 * queued by BeforeUpdate. Keyboard and mouse exist from construction on, touchscreens are also
 * added when a new touch id appears, and pads and joysticks come and go with their device events.
 * State owns the SDL handles, while the input system owns the device objects.
 */
#include "platform/input/SdlInputSource.h"

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/PlatformEvents.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"

#include <SDL.h>

#include <algorithm>

#include <array>
#include <map>

namespace engine {

namespace {

constexpr Uint32 Subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK;

// Maps a physical key to SDL's physical scancode, so the result does not depend on the layout. A
// key without a counterpart gives SDL_SCANCODE_UNKNOWN.
SDL_Scancode ScancodeOf(Key key) {
    const int k = static_cast<int>(key);
    auto in = [&](Key first, Key last) { return k >= static_cast<int>(first) && k <= static_cast<int>(last); };
    // Works only for runs that have the same order in both enums. Digit0 is nine places after
    // Digit1, and SDL_SCANCODE_1 + 9 is SDL_SCANCODE_0.
    auto offset = [&](Key first, SDL_Scancode base) { return static_cast<SDL_Scancode>(base + k - static_cast<int>(first)); };
    if (in(Key::A, Key::Z)) return offset(Key::A, SDL_SCANCODE_A);
    if (in(Key::Digit1, Key::Digit0)) return offset(Key::Digit1, SDL_SCANCODE_1);
    // Numpad0 is left to the switch: it comes before Numpad1 in Key, but after the 9 in SDL.
    if (in(Key::Numpad1, Key::Numpad9)) return offset(Key::Numpad1, SDL_SCANCODE_KP_1);
    if (in(Key::F1, Key::F12)) return offset(Key::F1, SDL_SCANCODE_F1);
    switch (key) {
        case Key::Space: return SDL_SCANCODE_SPACE;
        case Key::Enter: return SDL_SCANCODE_RETURN;
        case Key::Tab: return SDL_SCANCODE_TAB;
        case Key::Backquote: return SDL_SCANCODE_GRAVE;
        case Key::Quote: return SDL_SCANCODE_APOSTROPHE;
        case Key::Semicolon: return SDL_SCANCODE_SEMICOLON;
        case Key::Comma: return SDL_SCANCODE_COMMA;
        case Key::Period: return SDL_SCANCODE_PERIOD;
        case Key::Slash: return SDL_SCANCODE_SLASH;
        case Key::Backslash: return SDL_SCANCODE_BACKSLASH;
        case Key::LeftBracket: return SDL_SCANCODE_LEFTBRACKET;
        case Key::RightBracket: return SDL_SCANCODE_RIGHTBRACKET;
        case Key::Minus: return SDL_SCANCODE_MINUS;
        case Key::Equals: return SDL_SCANCODE_EQUALS;
        case Key::LeftShift: return SDL_SCANCODE_LSHIFT;
        case Key::RightShift: return SDL_SCANCODE_RSHIFT;
        case Key::LeftAlt: return SDL_SCANCODE_LALT;
        case Key::RightAlt: return SDL_SCANCODE_RALT;
        case Key::LeftCtrl: return SDL_SCANCODE_LCTRL;
        case Key::RightCtrl: return SDL_SCANCODE_RCTRL;
        case Key::LeftMeta: return SDL_SCANCODE_LGUI;
        case Key::RightMeta: return SDL_SCANCODE_RGUI;
        case Key::ContextMenu: return SDL_SCANCODE_APPLICATION;
        case Key::Escape: return SDL_SCANCODE_ESCAPE;
        case Key::LeftArrow: return SDL_SCANCODE_LEFT;
        case Key::RightArrow: return SDL_SCANCODE_RIGHT;
        case Key::UpArrow: return SDL_SCANCODE_UP;
        case Key::DownArrow: return SDL_SCANCODE_DOWN;
        case Key::Backspace: return SDL_SCANCODE_BACKSPACE;
        case Key::PageDown: return SDL_SCANCODE_PAGEDOWN;
        case Key::PageUp: return SDL_SCANCODE_PAGEUP;
        case Key::Home: return SDL_SCANCODE_HOME;
        case Key::End: return SDL_SCANCODE_END;
        case Key::Insert: return SDL_SCANCODE_INSERT;
        case Key::Delete: return SDL_SCANCODE_DELETE;
        case Key::CapsLock: return SDL_SCANCODE_CAPSLOCK;
        case Key::NumLock: return SDL_SCANCODE_NUMLOCKCLEAR;
        case Key::PrintScreen: return SDL_SCANCODE_PRINTSCREEN;
        case Key::ScrollLock: return SDL_SCANCODE_SCROLLLOCK;
        case Key::Pause: return SDL_SCANCODE_PAUSE;
        case Key::NumpadEnter: return SDL_SCANCODE_KP_ENTER;
        case Key::NumpadDivide: return SDL_SCANCODE_KP_DIVIDE;
        case Key::NumpadMultiply: return SDL_SCANCODE_KP_MULTIPLY;
        case Key::NumpadPlus: return SDL_SCANCODE_KP_PLUS;
        case Key::NumpadMinus: return SDL_SCANCODE_KP_MINUS;
        case Key::NumpadPeriod: return SDL_SCANCODE_KP_PERIOD;
        case Key::NumpadEquals: return SDL_SCANCODE_KP_EQUALS;
        case Key::Numpad0: return SDL_SCANCODE_KP_0;
        default: return SDL_SCANCODE_UNKNOWN;
    }
}

// Chooses only the labels shown for the face buttons; which button is which goes by position.
// Types not listed here get the Xbox names.
Gamepad::FaceButtonNames FaceNamesOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return Gamepad::FaceButtonNames::PlayStation();
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return Gamepad::FaceButtonNames::Nintendo();
        default: return Gamepad::FaceButtonNames::Xbox();
    }
}

// The negative side reaches -32768, which divided by 32767 falls just below -1, hence the clamp.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// Applies the dead zone to the length and keeps the direction, so a diagonal is not pulled toward
// an axis. A raw (1, 1) has length 1.41; once the dead zone limits that to 1, the result is about
// (0.71, 0.71).
Vector2 StickValue(Vector2 raw) {
    const float length = raw.Magnitude();
    // A centred stick has no direction, and the division below would be by zero.
    if (length <= 0) return {};
    return raw * (SdlInputSource::ApplyDeadZone(length) / length);
}

}  // namespace

// Rescales the range between the two limits to 0..1, so the value grows from 0 at the inner limit
// instead of jumping. Halfway between the limits gives 0.5, and anything beyond the outer one
// gives 1.
float SdlInputSource::ApplyDeadZone(float length) {
    if (length < StickDeadZoneMin) return 0;
    return std::min(1.0f, (length - StickDeadZoneMin) / (StickDeadZoneMax - StickDeadZoneMin));
}

// What the source remembers between events. Pads and joysticks are keyed by SDL's instance id,
// which stays with a device while it is connected, unlike the device index.
struct SdlInputSource::State {
    // Both sticks are kept raw because SDL reports one axis per event, while the dead zone needs x
    // and y together.
    struct Pad {
        SDL_GameController* controller;
        Gamepad* device;
        Vector2 left, right;  // raw, y up
    };
    struct Stick {
        SDL_Joystick* joystick;
        Joystick* device;
        Vector2 raw;
    };
    // Gives each SDL finger a touch slot for as long as it is down. The flag in used decides
    // whether an entry counts; after a release the old id simply remains in fingers.
    struct Screen {
        Touchscreen* device;
        std::array<SDL_FingerID, Touchscreen::MaxTouches> fingers{};
        std::array<bool, Touchscreen::MaxTouches> used{};
    };

    InputSystem& system;
    int listener = 0;
    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    // The offset of one keeps the first key apart from "none": Key::Space is 0 and is stored as 1.
    std::array<int, SDL_NUM_SCANCODES> keyOf{};  // scancode -> Key + 1, 0 for none
    std::map<SDL_JoystickID, Pad> pads;
    std::map<SDL_JoystickID, Stick> joysticks;
    std::map<SDL_TouchID, Screen> screens;
    Vector2 scroll;

    explicit State(InputSystem& s) : system(s) {
        // Inverts ScancodeOf once, so that a key event needs only an array lookup.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            const SDL_Scancode sc = ScancodeOf(static_cast<Key>(k));
            if (sc != SDL_SCANCODE_UNKNOWN) keyOf[sc] = k + 1;
        }
    }

    void Handle(const SDL_Event& e);
    void NameKeys();
    Vector2 WindowToScreen(Uint32 windowId, float x, float y) const;
    void AddPad(int deviceIndex);
    void AddJoystick(int deviceIndex);
    Screen& ScreenOf(SDL_TouchID id);
    void Touch(const SDL_TouchFingerEvent& e);
};

SdlInputSource::SdlInputSource(InputSystem& system) : _state(std::make_unique<State>(system)) {
    // Buttons by position: SDL's "A" is the south button on every pad.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // A failure is only logged; keyboard, mouse and touch are still set up below.
    if (SDL_InitSubSystem(Subsystems) != 0) Log::Warning(std::string("input: no game controllers: ") + SDL_GetError());
    State& s = *_state;
    s.keyboard = &system.AddDevice<Keyboard>();
    // Needs the keyboard to exist already, since it renames that device's keys.
    s.NameKeys();
    s.mouse = &system.AddDevice<Mouse>();
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) s.ScreenOf(SDL_GetTouchDevice(i));
    // Controllers and joysticks present at start arrive as "added" events.
    s.listener = PlatformEvents::Listeners().AddListener([&s](const SDL_Event& e) { s.Handle(e); });
}

SdlInputSource::~SdlInputSource() {
    // First of all, so no event arrives once handles are being closed.
    PlatformEvents::Listeners().RemoveListener(_state->listener);
    for (auto& [id, pad] : _state->pads) SDL_GameControllerClose(pad.controller);
    for (auto& [id, stick] : _state->joysticks) SDL_JoystickClose(stick.joystick);
    // Only after every controller and joystick is closed, because the handles belong to these
    // subsystems.
    SDL_QuitSubSystem(Subsystems);
}

// Runs after the deltas were reset and before the queue is applied, so the scroll collected since
// the last update is visible in this one and returns to zero in the next.
void SdlInputSource::BeforeUpdate() {
    State& s = *_state;
    if (s.scroll != Vector2{}) s.system.QueueValue(s.mouse->Scroll(), s.scroll);
    s.scroll = {};
}

void SdlInputSource::State::NameKeys() {
    bool changed = false;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        // Starts again from the US name each time, so a key that loses its character on a new
        // layout does not keep the label of the old one.
        std::string name = Keyboard::UsDisplayName(key);
        const SDL_Keycode code = SDL_GetKeyFromScancode(ScancodeOf(key));
        // Keys that type a visible character are named by it on the current layout.
        if (code > ' ' && code < 0x7f) name = SDL_GetKeyName(code);
        // Without a difference nothing is renamed, and the bindings are not resolved again for
        // nothing.
        if (name != keyboard->KeyControl(key).DisplayName()) {
            keyboard->SetKeyDisplayName(key, name);
            changed = true;
        }
    }
    if (changed) system.DeviceConfigurationChanged(*keyboard);
}

// Converts window coordinates (origin at the top, y down) to screen pixels (origin at the bottom,
// y up), scaling when the two sizes differ. For a window of 800x600 and a screen of 1600x1200,
// (100, 0) becomes (200, 1199).
Vector2 SdlInputSource::State::WindowToScreen(Uint32 windowId, float x, float y) const {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    // An unknown window leaves the size at 0; the scale is then 1 instead of a division by zero.
    const float sx = w > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(engine::Screen::Height()) / static_cast<float>(h) : 1.0f;
    return {x * sx, static_cast<float>(engine::Screen::Height()) - 1 - y * sy};
}

void SdlInputSource::State::AddPad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("input: cannot open game controller: ") + SDL_GetError());
        return;
    }
    // The index passed in is good only for opening; later events name the pad by this instance id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads.count(id)) {  // already open: SDL reports pads present at start twice
        // Opening a pad again only adds a reference to the same controller, and this close gives
        // it back; the first one stays open.
        SDL_GameControllerClose(controller);
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Gamepad& device = system.AddDevice<Gamepad>(name ? name : "Gamepad", FaceNamesOf(controller));
    device.SetRumbleMotor([controller](float strength, std::uint32_t milliseconds) {
        // Maps 0..1 to SDL's 16-bit range, with 0.5 giving 32767; both motors get the same
        // strength.
        const auto intensity = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
        return SDL_GameControllerRumble(controller, intensity, intensity, milliseconds) == 0;
    });
    pads[id] = {controller, &device, {}, {}};
}

void SdlInputSource::State::AddJoystick(int deviceIndex) {
    // SDL announces a game controller as a joystick too, so without this test one pad would become
    // two devices.
    if (SDL_IsGameController(deviceIndex)) return;  // served as a gamepad
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    if (joysticks.count(id)) {
        SDL_JoystickClose(joystick);
        return;
    }
    const char* name = SDL_JoystickName(joystick);
    joysticks[id] = {joystick, &system.AddDevice<Joystick>(name ? name : "Joystick"), {}};
}

// Adds the touchscreen on first sight of its id, so a screen missing from the list at start still
// works. References into the map stay valid when more screens are added.
SdlInputSource::State::Screen& SdlInputSource::State::ScreenOf(SDL_TouchID id) {
    auto it = screens.find(id);
    if (it == screens.end()) it = screens.emplace(id, Screen{&system.AddDevice<Touchscreen>()}).first;
    return it->second;
}

void SdlInputSource::State::Touch(const SDL_TouchFingerEvent& e) {
    // SDL can report the mouse as a touch as well; taking both would count one click twice.
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse is its own device
    Screen& screen = ScreenOf(e.touchId);
    int slot = -1;
    // Looks for the finger among the slots in use; a released slot may still hold the same id and
    // must not match.
    for (int i = 0; i < Touchscreen::MaxTouches; ++i)
        if (screen.used[static_cast<size_t>(i)] && screen.fingers[static_cast<size_t>(i)] == e.fingerId) slot = i;
    if (slot < 0 && e.type == SDL_FINGERDOWN) {
        // A new finger takes the lowest free slot.
        for (int i = 0; i < Touchscreen::MaxTouches && slot < 0; ++i)
            if (!screen.used[static_cast<size_t>(i)]) slot = i;
        if (slot < 0) return;  // more fingers than slots
        screen.used[static_cast<size_t>(slot)] = true;
        screen.fingers[static_cast<size_t>(slot)] = e.fingerId;
    }
    // A move or release of a finger that never got a slot is dropped.
    if (slot < 0) return;
    const bool down = e.type != SDL_FINGERUP;
    // The slot is free at once. A finger that takes it before the next update is queued behind
    // this release, so listeners see both in order.
    if (!down) screen.used[static_cast<size_t>(slot)] = false;
    // SDL gives touch coordinates as 0..1 from the top: with a height of 1080, y = 0.25 becomes
    // 810 from the bottom.
    const Vector2 position{e.x * static_cast<float>(engine::Screen::Width()),
                           (1 - e.y) * static_cast<float>(engine::Screen::Height())};
    // Press and position travel in one event, so a finger goes down at its new place and not at
    // the slot's previous one.
    system.QueueEvent(InputEvent(*screen.device)
                          .Set(screen.device->TouchPress(slot), down ? 1.0f : 0.0f)
                          .Set(screen.device->TouchPosition(slot), position));
}

void SdlInputSource::State::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key repeats SDL's key-down event; only the first one is a press.
            if (e.key.repeat) return;
            // Zero means the scancode has no Key and the event is ignored; otherwise the offset of
            // one is taken off again.
            if (const int k = keyOf[e.key.keysym.scancode])
                system.QueueValue(keyboard->KeyControl(static_cast<Key>(k - 1)), e.type == SDL_KEYDOWN ? 1.0f : 0.0f);
            return;
        }
        case SDL_KEYMAPCHANGED: NameKeys(); return;
        case SDL_MOUSEMOTION:
            // SDL can also send mouse events made from touches; the touchscreen already reports
            // those, here and in the button and wheel cases.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            system.QueueValue(mouse->Position(), WindowToScreen(e.motion.windowID, static_cast<float>(e.motion.x),
                                                                static_cast<float>(e.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            InputControl* button = nullptr;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT: button = &mouse->LeftButton(); break;
                case SDL_BUTTON_RIGHT: button = &mouse->RightButton(); break;
                case SDL_BUTTON_MIDDLE: button = &mouse->MiddleButton(); break;
                case SDL_BUTTON_X1: button = &mouse->BackButton(); break;
                case SDL_BUTTON_X2: button = &mouse->ForwardButton(); break;
                default: return;
            }
            // The position goes along with the button, so a click is reported where it happened
            // even if no motion event came before it.
            system.QueueEvent(InputEvent(*mouse)
                                  .Set(mouse->Position(), WindowToScreen(e.button.windowID, static_cast<float>(e.button.x),
                                                                         static_cast<float>(e.button.y)))
                                  .Set(*button, e.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With a flipped direction SDL's values have the opposite sign: -1 then counts as +1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Added up because a later value would replace an earlier one: two single notches in
            // one frame must give 2.
            scroll += Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip;
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Touch(e.tfinger); return;
        // For an "added" event this number is a device index; the other controller events carry
        // the instance id.
        case SDL_CONTROLLERDEVICEADDED: AddPad(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = pads.find(e.cdevice.which);
            if (it == pads.end()) return;
            // Done while the entry still exists, and erased last, because both calls read through
            // the iterator. The device object itself stays with the input system.
            system.RemoveDevice(*it->second.device);
            SDL_GameControllerClose(it->second.controller);
            pads.erase(it);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = pads.find(e.caxis.which);
            if (it == pads.end()) return;
            Pad& pad = it->second;
            const float v = AxisValue(e.caxis.value);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: pad.left.x = v; break;
                // SDL's y axis points down, so the sign is turned to make up positive.
                case SDL_CONTROLLER_AXIS_LEFTY: pad.left.y = -v; break;
                case SDL_CONTROLLER_AXIS_RIGHTX: pad.right.x = v; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: pad.right.y = -v; break;
                // A trigger has no negative side, and it returns here because it needs neither the
                // stick's second axis nor the dead zone.
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: system.QueueValue(pad.device->LeftTrigger(), std::max(v, 0.0f)); return;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: system.QueueValue(pad.device->RightTrigger(), std::max(v, 0.0f)); return;
                default: return;
            }
            const bool left = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
            // Sends the whole stick, since a change in one axis also changes the length on which
            // the dead zone works.
            system.QueueValue(left ? pad.device->LeftStick() : pad.device->RightStick(), StickValue(left ? pad.left : pad.right));
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto it = pads.find(e.cbutton.which);
            if (it == pads.end()) return;
            Gamepad& pad = *it->second.device;
            InputControl* button = nullptr;
            switch (e.cbutton.button) {
                // SDL's letters stand for positions here, so A is south whatever is printed on the
                // pad.
                case SDL_CONTROLLER_BUTTON_A: button = &pad.ButtonSouth(); break;
                case SDL_CONTROLLER_BUTTON_B: button = &pad.ButtonEast(); break;
                case SDL_CONTROLLER_BUTTON_X: button = &pad.ButtonWest(); break;
                case SDL_CONTROLLER_BUTTON_Y: button = &pad.ButtonNorth(); break;
                case SDL_CONTROLLER_BUTTON_BACK: button = &pad.Select(); break;
                case SDL_CONTROLLER_BUTTON_START: button = &pad.Start(); break;
                case SDL_CONTROLLER_BUTTON_LEFTSTICK: button = &pad.LeftStickPress(); break;
                case SDL_CONTROLLER_BUTTON_RIGHTSTICK: button = &pad.RightStickPress(); break;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: button = &pad.LeftShoulder(); break;
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: button = &pad.RightShoulder(); break;
                // SDL reports each dpad direction as a button of its own, so the single child is
                // set and the other three stay untouched.
                case SDL_CONTROLLER_BUTTON_DPAD_UP: button = pad.Dpad().Child("up"); break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: button = pad.Dpad().Child("down"); break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: button = pad.Dpad().Child("left"); break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: button = pad.Dpad().Child("right"); break;
                default: return;
            }
            system.QueueValue(*button, e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f);
            return;
        }
        case SDL_JOYDEVICEADDED: AddJoystick(e.jdevice.which); return;
        case SDL_JOYDEVICEREMOVED: {
            const auto it = joysticks.find(e.jdevice.which);
            if (it == joysticks.end()) return;
            system.RemoveDevice(*it->second.device);
            SDL_JoystickClose(it->second.joystick);
            joysticks.erase(it);
            return;
        }
        case SDL_JOYAXISMOTION: {
            const auto it = joysticks.find(e.jaxis.which);
            // Only axes 0 and 1, taken as x and y of the main stick, are used.
            if (it == joysticks.end() || e.jaxis.axis > 1) return;
            Stick& stick = it->second;
            if (e.jaxis.axis == 0) stick.raw.x = AxisValue(e.jaxis.value);
            else stick.raw.y = -AxisValue(e.jaxis.value);
            system.QueueValue(stick.device->Stick(), StickValue(stick.raw));
            return;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            const auto it = joysticks.find(e.jbutton.which);
            // Button 0 is the trigger; the others have no control on this device.
            if (it == joysticks.end() || e.jbutton.button != 0) return;
            system.QueueValue(it->second.device->Trigger(), e.type == SDL_JOYBUTTONDOWN ? 1.0f : 0.0f);
            return;
        }
        default: return;
    }
}

}  // namespace engine
