#pragma once

#include "platform/input/InputSource.h"

#include <memory>

namespace engine {

class InputSystem;

// The windowed back end: turns SDL's keyboard, mouse, game controller, touch and joystick
// events into devices and queued state changes. Controllers use SDL's mappings, by button
// position (the south button is south on every pad); sticks get a radial dead zone; key
// display names follow the keyboard layout; touch fingers take the first free slot.
class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(InputSystem& system);
    ~SdlInputSource() override;
    void BeforeUpdate() override;

    // The dead zone applied to raw stick axes (each -1..1): below `Min` of the length
    // reads as rest, above `Max` as full.
    static constexpr float StickDeadZoneMin = 0.125f;
    static constexpr float StickDeadZoneMax = 0.925f;
    static float ApplyDeadZone(float length);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
