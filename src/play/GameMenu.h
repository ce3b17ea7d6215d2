#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class Checkbox;
class UISlider;

// The level's in-game menu panel: the controls tab with the names of the control buttons and
// the settings tab with the sound slider and the haptics and collisions checkboxes. It finds its
// labels and widgets by object name at creation (they must be active then) and binds the slider
// and the haptics checkbox to the stored settings. The collisions checkbox's parent is what
// shows and hides it; it starts hidden.
class GameMenu final : public engine::Component {
public:
    engine::CanvasGroup* GameMenuCanvasGroup() const { return _gameMenuCanvasGroup.Get(); }
    Checkbox* CollisionsCheckbox() const { return _collisionsCheckbox.Get(); }

    // The control names of the connected gamepad, or of the on-screen controls without one.
    void PrepareControls();
    // The stored sound volume, haptics and (in two-player play) collisions switches.
    void PrepareSettings(bool isTwoPlayers);
    void SetCollisionsCheckboxVisible(bool visible);

    void OnSettingsSoundChanged(float value);
    void OnSettingsHapticsChanged(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::CanvasGroup> _gameMenuCanvasGroup;
    engine::Ref<engine::Text> _actionControlText;
    engine::Ref<engine::Text> _moveControlText;
    engine::Ref<engine::Text> _backflip1ControlText;
    engine::Ref<engine::Text> _backflip2ControlText;
    engine::Ref<engine::Text> _sprintControlText;
    engine::Ref<engine::Text> _backpackControlText;
    engine::Ref<engine::Text> _resetControlText;
    engine::Ref<engine::Text> _lunarGravityControlText;
    engine::Ref<engine::Text> _slomoControlText;
    engine::Ref<engine::Text> _cameraControlText;
    engine::Ref<UISlider> _soundSlider;
    engine::Ref<Checkbox> _hapticsCheckbox;
    engine::Ref<Checkbox> _collisionsCheckbox;
};

}  // namespace game
