#pragma once

#include "platform/input/InputDevice.h"
#include "platform/input/Key.h"

#include <array>
#include <string>

namespace engine {

// A keyboard: one button per physical key, named as on a US layout ("w", "upArrow",
// "numpad8", "1"). A key's display name is what it types on the current layout ("W",
// "4", "="; keys that type nothing keep names such as "Left Shift" or "Num 8"), so
// "#(c)" paths follow the layout. Escape counts as Back and Cancel, Enter as Submit.
class Keyboard final : public InputDevice {
public:
    explicit Keyboard(std::string displayName = "Keyboard");

    // The keyboard used or connected last, or null.
    static Keyboard* Current();

    InputControl& KeyControl(Key key) const { return *_keys[static_cast<size_t>(key)]; }
    // A layout names what a key types; the input system must then be told
    // (InputSystem::DeviceConfigurationChanged) so that bindings follow.
    void SetKeyDisplayName(Key key, std::string displayName);
    // The display name on a US layout.
    static const char* UsDisplayName(Key key);
    // The keys that work menus: the arrows, W A S D, Enter, Space and Escape.
    bool IsNavigationKey(const InputControl& control) const;

private:
    std::array<InputControl*, static_cast<size_t>(Key::Count)> _keys{};
};

}  // namespace engine
