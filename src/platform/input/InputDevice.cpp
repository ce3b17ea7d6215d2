/*
 * Builds a device's tree of controls with the state slots they read, and finds controls by path.
 * The Add methods create controls through NewControl and, except for groups, link them with Read
 * to new slots or to slots that other controls already use. Read records the link both ways, so a
 * changed slot leads to the controls whose values rest on it.
 */
#include "platform/input/InputDevice.h"

#include "platform/input/AsciiCase.h"

namespace engine {

InputDevice::InputDevice(std::initializer_list<std::string> layouts, std::string displayName)
    : _layouts(layouts), _displayName(std::move(displayName)) {}

std::string InputDevice::Name() const { return Layout() + std::to_string(_id); }

bool InputDevice::IsLayout(std::string_view layout) const {
    for (const std::string& l : _layouts)
        if (EqualsIgnoreCase(l, layout)) return true;
    return false;
}

// Goes down one level per path segment: "leftStick/up" finds leftStick at the top level, then up
// among its children. An empty path gives null, and a single trailing slash makes no difference.
InputControl* InputDevice::Control(std::string_view path) const {
    InputControl* found = nullptr;
    const std::vector<InputControl*>* level = &_topLevel;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (InputControl* c : *level)
            if (EqualsIgnoreCase(c->Name(), name)) {
                found = c;
                break;
            }
        if (!found) return nullptr;
        level = &found->Children();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

InputControl& InputDevice::NewControl(InputControl* parent, std::string name, ControlType type) {
    // The control is owned through a pointer, so the raw pointers in the lists stay valid as the
    // vectors grow. A parent has to exist first, which puts it ahead of its children in _all.
    InputControl& c = *_storage.emplace_back(new InputControl(*this, parent, std::move(name), type));
    (parent ? parent->_children : _topLevel).push_back(&c);
    _all.push_back(&c);
    return c;
}

int InputDevice::NewSlot() {
    _state.push_back(0);
    // Grows in step with _state, since both are indexed by slot.
    _dependents.emplace_back();
    return static_cast<int>(_state.size()) - 1;
}

// The slots must come in the order Evaluate expects for the reader, four at most. Call it once per
// control, as earlier _dependents entries are not removed.
void InputDevice::Read(InputControl& control, InputControl::Reader reader, std::initializer_list<int> slots) {
    control._reader = reader;
    int i = 0;
    for (int slot : slots) {
        control._slots[i++] = slot;
        _dependents[static_cast<size_t>(slot)].push_back(&control);
    }
}

InputControl& InputDevice::AddButton(InputControl* parent, std::string name, std::string displayName,
                                     std::vector<std::string> usages) {
    InputControl& c = NewControl(parent, std::move(name), ControlType::Button);
    if (!displayName.empty()) c._displayName = std::move(displayName);
    c._usages = std::move(usages);
    Read(c, InputControl::Reader::Scalar, {NewSlot()});
    return c;
}

InputControl& InputDevice::AddAxis(InputControl* parent, std::string name) {
    InputControl& c = NewControl(parent, std::move(name), ControlType::Axis);
    Read(c, InputControl::Reader::Scalar, {NewSlot()});
    return c;
}

InputControl& InputDevice::AddVector(InputControl* parent, std::string name) {
    InputControl& c = NewControl(parent, std::move(name), ControlType::Vector2);
    const int x = NewSlot(), y = NewSlot();
    Read(c, InputControl::Reader::Vector, {x, y});
    // The axes read the vector's own slots, so they cannot disagree with it.
    Read(NewControl(&c, "x", ControlType::Axis), InputControl::Reader::Scalar, {x});
    Read(NewControl(&c, "y", ControlType::Axis), InputControl::Reader::Scalar, {y});
    return c;
}

InputControl& InputDevice::AddStick(InputControl* parent, std::string name) {
    InputControl& c = AddVector(parent, std::move(name));
    // No new slots here: the directions share the stick's, so a change of y concerns the stick, y,
    // up and down.
    const int x = c._slots[0], y = c._slots[1];
    Read(NewControl(&c, "up", ControlType::Button), InputControl::Reader::Positive, {y});
    Read(NewControl(&c, "down", ControlType::Button), InputControl::Reader::Negative, {y});
    Read(NewControl(&c, "left", ControlType::Button), InputControl::Reader::Negative, {x});
    Read(NewControl(&c, "right", ControlType::Button), InputControl::Reader::Positive, {x});
    return c;
}

InputControl& InputDevice::AddDpad(InputControl* parent, std::string name) {
    InputControl& c = NewControl(parent, std::move(name), ControlType::Vector2);
    // The reverse of a stick: each button owns its slot and the vector is derived from all four.
    // Evaluate counts on the order up, down, left, right.
    const int up = AddButton(&c, "up")._slots[0];
    const int down = AddButton(&c, "down")._slots[0];
    const int left = AddButton(&c, "left")._slots[0];
    const int right = AddButton(&c, "right")._slots[0];
    Read(c, InputControl::Reader::Dpad, {up, down, left, right});
    return c;
}

// Without a Read call the reader stays None, so a group evaluates to zero.
InputControl& InputDevice::AddGroup(InputControl* parent, std::string name) {
    return NewControl(parent, std::move(name), ControlType::None);
}

}  // namespace engine
