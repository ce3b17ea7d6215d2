/*
 * Builds a keyboard from a constant table that gives each key its control name and US display
 * name. The table is indexed directly by Key, and compile-time checks hold the two in step. The
 * constructor turns each row into a button and stores its pointer under the same index, which
 * lookups by key and the navigation test then use. Display names may later change with the layout,
 * while control names stay as they are in the table.
 */
#include "platform/input/Keyboard.h"

#include "platform/input/InputSystem.h"

namespace engine {

namespace {
// One row per key: name is the control's fixed name within the device, usDisplayName the label it
// starts with.
struct KeyInfo {
    Key key;
    const char* name;
    const char* usDisplayName;
};

// In the order of Key.
constexpr KeyInfo Keys[] = {
    {Key::Space, "space", "Space"},
    {Key::Enter, "enter", "Enter"},
    {Key::Tab, "tab", "Tab"},
    {Key::Backquote, "backquote", "`"},
    {Key::Quote, "quote", "'"},
    {Key::Semicolon, "semicolon", ";"},
    {Key::Comma, "comma", ","},
    {Key::Period, "period", "."},
    {Key::Slash, "slash", "/"},
    {Key::Backslash, "backslash", "\\"},
    {Key::LeftBracket, "leftBracket", "["},
    {Key::RightBracket, "rightBracket", "]"},
    {Key::Minus, "minus", "-"},
    {Key::Equals, "equals", "="},
    {Key::A, "a", "A"},
    {Key::B, "b", "B"},
    {Key::C, "c", "C"},
    {Key::D, "d", "D"},
    {Key::E, "e", "E"},
    {Key::F, "f", "F"},
    {Key::G, "g", "G"},
    {Key::H, "h", "H"},
    {Key::I, "i", "I"},
    {Key::J, "j", "J"},
    {Key::K, "k", "K"},
    {Key::L, "l", "L"},
    {Key::M, "m", "M"},
    {Key::N, "n", "N"},
    {Key::O, "o", "O"},
    {Key::P, "p", "P"},
    {Key::Q, "q", "Q"},
    {Key::R, "r", "R"},
    {Key::S, "s", "S"},
    {Key::T, "t", "T"},
    {Key::U, "u", "U"},
    {Key::V, "v", "V"},
    {Key::W, "w", "W"},
    {Key::X, "x", "X"},
    {Key::Y, "y", "Y"},
    {Key::Z, "z", "Z"},
    {Key::Digit1, "1", "1"},
    {Key::Digit2, "2", "2"},
    {Key::Digit3, "3", "3"},
    {Key::Digit4, "4", "4"},
    {Key::Digit5, "5", "5"},
    {Key::Digit6, "6", "6"},
    {Key::Digit7, "7", "7"},
    {Key::Digit8, "8", "8"},
    {Key::Digit9, "9", "9"},
    {Key::Digit0, "0", "0"},
    {Key::LeftShift, "leftShift", "Left Shift"},
    {Key::RightShift, "rightShift", "Right Shift"},
    {Key::LeftAlt, "leftAlt", "Left Alt"},
    {Key::RightAlt, "rightAlt", "Right Alt"},
    {Key::LeftCtrl, "leftCtrl", "Left Control"},
    {Key::RightCtrl, "rightCtrl", "Right Control"},
    {Key::LeftMeta, "leftMeta", "Left System"},
    {Key::RightMeta, "rightMeta", "Right System"},
    {Key::ContextMenu, "contextMenu", "Context Menu"},
    {Key::Escape, "escape", "Escape"},
    {Key::LeftArrow, "leftArrow", "Left Arrow"},
    {Key::RightArrow, "rightArrow", "Right Arrow"},
    {Key::UpArrow, "upArrow", "Up Arrow"},
    {Key::DownArrow, "downArrow", "Down Arrow"},
    {Key::Backspace, "backspace", "Backspace"},
    {Key::PageDown, "pageDown", "Page Down"},
    {Key::PageUp, "pageUp", "Page Up"},
    {Key::Home, "home", "Home"},
    {Key::End, "end", "End"},
    {Key::Insert, "insert", "Insert"},
    {Key::Delete, "delete", "Delete"},
    {Key::CapsLock, "capsLock", "Caps Lock"},
    {Key::NumLock, "numLock", "Num Lock"},
    {Key::PrintScreen, "printScreen", "Print Screen"},
    {Key::ScrollLock, "scrollLock", "Scroll Lock"},
    {Key::Pause, "pause", "Pause"},
    {Key::NumpadEnter, "numpadEnter", "Num Enter"},
    {Key::NumpadDivide, "numpadDivide", "Num /"},
    {Key::NumpadMultiply, "numpadMultiply", "Num *"},
    {Key::NumpadPlus, "numpadPlus", "Num +"},
    {Key::NumpadMinus, "numpadMinus", "Num -"},
    {Key::NumpadPeriod, "numpadPeriod", "Num ."},
    {Key::NumpadEquals, "numpadEquals", "Num ="},
    {Key::Numpad0, "numpad0", "Num 0"},
    {Key::Numpad1, "numpad1", "Num 1"},
    {Key::Numpad2, "numpad2", "Num 2"},
    {Key::Numpad3, "numpad3", "Num 3"},
    {Key::Numpad4, "numpad4", "Num 4"},
    {Key::Numpad5, "numpad5", "Num 5"},
    {Key::Numpad6, "numpad6", "Num 6"},
    {Key::Numpad7, "numpad7", "Num 7"},
    {Key::Numpad8, "numpad8", "Num 8"},
    {Key::Numpad9, "numpad9", "Num 9"},
    {Key::F1, "f1", "F1"},
    {Key::F2, "f2", "F2"},
    {Key::F3, "f3", "F3"},
    {Key::F4, "f4", "F4"},
    {Key::F5, "f5", "F5"},
    {Key::F6, "f6", "F6"},
    {Key::F7, "f7", "F7"},
    {Key::F8, "f8", "F8"},
    {Key::F9, "f9", "F9"},
    {Key::F10, "f10", "F10"},
    {Key::F11, "f11", "F11"},
    {Key::F12, "f12", "F12"},};
// A key added to the enum without a row here stops the build.
static_assert(std::size(Keys) == static_cast<size_t>(Key::Count));

// The count alone would miss two swapped rows, so each row's key is compared with its index. With
// Tab and Enter exchanged, row 1 would hold key 2 and the result would be false.
constexpr bool InKeyOrder() {
    for (size_t i = 0; i < std::size(Keys); ++i)
        if (static_cast<size_t>(Keys[i].key) != i) return false;
    return true;
}
// UsDisplayName reads Keys[key] without a search and depends on this.
static_assert(InKeyOrder());

// Usages are extra names given to the button beside its own. NumpadEnter gets none, although
// IsNavigationKey accepts it; keys without a usage return an empty list.
std::vector<std::string> UsagesOf(Key key) {
    if (key == Key::Escape) return {"Back", "Cancel"};
    if (key == Key::Enter) return {"Submit"};
    return {};
}
}  // namespace

Keyboard::Keyboard(std::string displayName) : InputDevice({"Keyboard"}, std::move(displayName)) {
    // Fills every entry of _keys, since the table covers all keys; KeyControl dereferences them
    // without a null test.
    for (const KeyInfo& k : Keys)
        _keys[static_cast<size_t>(k.key)] = &AddButton(nullptr, k.name, k.usDisplayName, UsagesOf(k.key));
}

// Null both when no input system exists and when no keyboard is connected.
Keyboard* Keyboard::Current() {
    const InputSystem* system = InputSystem::Instance();
    return system ? system->Current<Keyboard>() : nullptr;
}

// Changes the label only. Bindings are not resolved here, so a caller can rename many keys and
// report the change once.
void Keyboard::SetKeyDisplayName(Key key, std::string displayName) { SetDisplayName(KeyControl(key), std::move(displayName)); }

// The key must be below Key::Count, which is the table's size and not a key.
const char* Keyboard::UsDisplayName(Key key) { return Keys[static_cast<size_t>(key)].usDisplayName; }

// Compares addresses, so a control of another keyboard is never a match, even for the same key.
// The letters are physical positions: on a French layout the key at W still counts, though it
// types Z.
bool Keyboard::IsNavigationKey(const InputControl& control) const {
    for (Key key : {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::W, Key::A, Key::S, Key::D,
                    Key::Enter, Key::NumpadEnter, Key::Space, Key::Escape})
        if (&KeyControl(key) == &control) return true;
    return false;
}

}  // namespace engine
