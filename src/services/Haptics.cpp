/*
 * Sends short pulses of three strengths to the Android vibrator. Awake claims the shared slot,
 * fetches the vibrator, builds the three effects once and copies the switch from GameSettings; the
 * public play methods then pass a prebuilt effect to Play. GameSettings sets the switch again when
 * the setting changes.
 */
#include "services/Haptics.h"

#include "platform/android/AndroidBridge.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "services/GameSettings.h"

namespace game {

ServiceInstance<Haptics> Haptics::_instance;

Haptics* Haptics::Instance() {
    if (Haptics* instance = _instance.Get()) return instance;
    engine::GameObject::Create("Haptics")->AddComponent<Haptics>();  // registers itself
    return _instance.Get();
}

void Haptics::Awake() {
    if (!_instance.Claim(this)) return;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    auto& bridge = engine::AndroidBridge::Current();
    _vibrator = bridge.GetVibrator();
    // Without a vibrator the three effects stay empty.
    if (_vibrator) {
        _softVibrationEffect = bridge.CreateOneShot(Soft.milliseconds, Soft.amplitude);
        _normalVibrationEffect = bridge.CreateOneShot(Normal.milliseconds, Normal.amplitude);
        _hardVibrationEffect = bridge.CreateOneShot(Hard.milliseconds, Hard.amplitude);
    }
    // The switch is set even without a vibrator, so it always follows the stored setting.
    _hapticsEnabled = GameSettings::Instance()->HapticsEnabled();
}

void Haptics::OnEnable() {
    _instance.Adopt(this);
}

void Haptics::PlaySoft() { Play(_softVibrationEffect); }
void Haptics::PlayNormal() { Play(_normalVibrationEffect); }
void Haptics::PlayHard() { Play(_hardVibrationEffect); }

void Haptics::Play(const std::optional<engine::VibrationEffect>& effect) {
    // A switch that is off, a device without a vibrator or an effect that was not built each turn
    // the call into a silent no-op, so callers need no check.
    if (!_hapticsEnabled || !_vibrator || !effect) return;
    _vibrator->Vibrate(*effect);
}

ENGINE_REGISTER_COMPONENT(Haptics);

}  // namespace game
