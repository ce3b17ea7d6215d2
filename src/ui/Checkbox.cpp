/*
 * Keeps a boolean and the sprite that shows it in step: changes go through SetIsOn, and Toggle,
 * called directly or by message, adds the event.
 */
#include "ui/Checkbox.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"

namespace game {

void Checkbox::Describe(engine::Fields& f) {
    f("OnSprite", OnSprite);
    f("OffSprite", OffSprite);
}
ENGINE_REGISTER_COMPONENT(Checkbox);

void Checkbox::Awake() {
    _image = GetComponentInChildren<engine::Image>();
    // Comes after the image lookup so that the off sprite is drawn; a state set before Awake is
    // lost here.
    SetIsOn(false);
}

void Checkbox::SetIsOn(bool on) {
    if (_image) _image->SetSprite(on ? OnSprite : OffSprite);
    _isOn = on;
}

void Checkbox::Toggle() {
    // The state changes first, so handlers that read IsOn see the value they are passed.
    SetIsOn(!_isOn);
    OnCheckboxChanged.Invoke(_isOn);
}

bool Checkbox::OnMessage(std::string_view message) {
    if (message != "Toggle") return false;
    Toggle();
    return true;
}

}  // namespace game
