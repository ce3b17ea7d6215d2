#include "services/Haptics.h"

#include "platform/android/AndroidBridge.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "services/GameSettings.h"

namespace game {

engine::Ref<Haptics> Haptics::_instance;

Haptics* Haptics::Instance() {
    if (_instance) return _instance;
    return engine::GameObject::Create("Haptics")->AddComponent<Haptics>();
}

void Haptics::Awake() {
    if (_instance) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());

    // Without a vibrator the pulses stay silent; effects are made in order until the platform
    // cannot make one. The switch is set either way.
    engine::AndroidBridge& bridge = engine::AndroidBridge::Current();
    auto make = [&](const engine::VibrationEffect& e) { return bridge.CreateOneShot(e.milliseconds, e.amplitude); };
    _vibrator = bridge.GetVibrator();
    if (_vibrator && (_softVibrationEffect = make(Soft)) && (_normalVibrationEffect = make(Normal)))
        _hardVibrationEffect = make(Hard);
    _hapticsEnabled = GameSettings::Instance()->HapticsEnabled();
}

void Haptics::OnEnable() {
    if (!_instance) _instance = this;
}

void Haptics::PlaySoft() { Play(_softVibrationEffect); }
void Haptics::PlayNormal() { Play(_normalVibrationEffect); }
void Haptics::PlayHard() { Play(_hardVibrationEffect); }

void Haptics::Play(const std::optional<engine::VibrationEffect>& effect) {
    if (!_hapticsEnabled || !_vibrator || !effect) return;
    _vibrator->Vibrate(*effect);
}

ENGINE_REGISTER_COMPONENT(Haptics);

}  // namespace game
