#pragma once

#include "platform/android/VibrationEffect.h"
#include "platform/android/Vibrator.h"
#include "platform/core/Component.h"
#include "services/ServiceInstance.h"

#include <memory>
#include <optional>

namespace game {

// The vibration service: short one-shot pulses on the device's vibrator, played only
// while the switch (which follows the stored haptics setting) is on.
class Haptics final : public engine::Component {
public:
    static constexpr engine::VibrationEffect Soft{5, 20};
    static constexpr engine::VibrationEffect Normal{5, 40};
    static constexpr engine::VibrationEffect Hard{5, 80};

    // The registered instance, or a new persistent "Haptics" object.
    static Haptics* Instance();

    void PlaySoft();
    void PlayNormal();
    void PlayHard();

    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool on) { _hapticsEnabled = on; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Play(const std::optional<engine::VibrationEffect>& effect);

    static ServiceInstance<Haptics> _instance;
    bool _hapticsEnabled = false;
    std::shared_ptr<engine::Vibrator> _vibrator;
    std::optional<engine::VibrationEffect> _softVibrationEffect;
    std::optional<engine::VibrationEffect> _normalVibrationEffect;
    std::optional<engine::VibrationEffect> _hardVibrationEffect;
};

}  // namespace game
