#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/PostProcessVolume.h"

#include <string>

namespace game {

// Dims the level's picture (drains most colour, darkens the edges) and brightens it back
// by animating the saturation and vignette of the post-processing volume on its own
// object, over real time, so it runs while the game is slowed or stopped. Every scene
// load sets both back to bright.
class VolumeAnimator final : public engine::Component {
public:
    static constexpr float DimmedSaturation = -66.6f;
    static constexpr float DimmedVignetteIntensity = 0.333f;

    void DimmScreen(float duration);
    void BrightenScreen(float duration);
    bool IsAnimating() const { return static_cast<bool>(_coroutine); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(const std::string& scene);
    void TakeVolume();
    void AnimateVolume(float saturation, float vignetteIntensity, float duration);
    engine::Routine Animate(float targetSaturation, float targetVignetteIntensity, float duration);
    void Apply(float saturation, float vignetteIntensity);
    float Saturation();
    float VignetteIntensity();

    engine::Ref<engine::PostProcessVolume> _volume;
    engine::RoutineHandle _coroutine;
};

}  // namespace game
