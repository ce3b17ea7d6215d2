#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// A two-state switch that shows `OnSprite` or `OffSprite` on the first image of its object (or,
// failing that, below it). Off at creation. The scene binds its button's click to "Toggle".
class Checkbox final : public engine::Component {
public:
    engine::Sprite* OnSprite = nullptr;
    engine::Sprite* OffSprite = nullptr;
    // Raised by Toggle with the new state.
    engine::Event<bool> OnCheckboxChanged;

    bool IsOn() const { return _isOn; }
    // Shows the matching sprite; raises nothing.
    void SetIsOn(bool on);
    void Toggle();

    bool OnMessage(std::string_view message) override;
    void Describe(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _image;
    bool _isOn = false;
};

}  // namespace game
