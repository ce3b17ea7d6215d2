/*
 * Fades the saturation and vignette of a post-processing volume over a given time. DimmScreen and
 * BrightenScreen differ only in their targets: both replace the running routine with a new one,
 * which writes blended values once a frame through Apply. The volume is looked up on enabling and
 * after a scene load, and the reads and writes cope with its absence.
 */
#include "ui/VolumeAnimator.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace game {

void VolumeAnimator::OnEnable() {
    // Paired with the removal in OnDisable, so the component listens just while it is enabled.
    engine::SceneManager::SceneLoaded().Add(this, &VolumeAnimator::OnSceneLoaded);
    TakeVolume();
}

void VolumeAnimator::OnDisable() { engine::SceneManager::SceneLoaded().Remove(this, &VolumeAnimator::OnSceneLoaded); }

void VolumeAnimator::TakeVolume() { _volume = GetComponent<engine::PostProcessVolume>(); }

void VolumeAnimator::OnSceneLoaded(const std::string&) {
    TakeVolume();
    Apply(0, 0);
}

void VolumeAnimator::DimmScreen(float duration) { AnimateVolume(DimmedSaturation, DimmedVignetteIntensity, duration); }

void VolumeAnimator::BrightenScreen(float duration) { AnimateVolume(0, 0, duration); }

void VolumeAnimator::AnimateVolume(float saturation, float vignetteIntensity, float duration) {
    // Two routines would write different values to the same settings, so the old one ends first.
    StopRoutine(_coroutine);
    _coroutine = {};
    _coroutine = StartRoutine(Animate(saturation, vignetteIntensity, duration));
}

engine::Routine VolumeAnimator::Animate(float targetSaturation, float targetVignetteIntensity, float duration) {
    // Starts from what the screen shows now, so a fade that interrupts another goes on without a
    // jump.
    const float fromSaturation = Saturation(), fromIntensity = VignetteIntensity();
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = engine::Mathf::Clamp01(elapsed / duration);
        // Dimming from 0 over 1 s, the saturation at 0.25 s is 0.25 * -66.6 = -16.65.
        Apply(fromSaturation + t * (targetSaturation - fromSaturation), fromIntensity + t * (targetVignetteIntensity - fromIntensity));
        elapsed += engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop stops before t reaches 1, so the exact target is written here. A duration of 0
    // skips the loop, and with it the division, and lands here directly.
    Apply(targetSaturation, targetVignetteIntensity);
    // Makes IsAnimating false again.
    _coroutine = {};
}

// A volume without one of the settings leaves that one alone.
void VolumeAnimator::Apply(float saturation, float vignetteIntensity) {
    engine::PostProcessVolume* volume = _volume.Get();
    if (!volume) return;
    if (auto* colors = volume->GetColorAdjustments()) colors->Saturation = saturation;
    if (auto* vignette = volume->GetVignette()) vignette->Intensity = vignetteIntensity;
}

float VolumeAnimator::Saturation() {
    engine::PostProcessVolume* volume = _volume.Get();
    auto* colors = volume ? volume->GetColorAdjustments() : nullptr;
    // A missing setting reads as 0; Apply skips it too, so that number goes nowhere.
    return colors ? colors->Saturation : 0;
}

float VolumeAnimator::VignetteIntensity() {
    engine::PostProcessVolume* volume = _volume.Get();
    auto* vignette = volume ? volume->GetVignette() : nullptr;
    return vignette ? vignette->Intensity : 0;
}

ENGINE_REGISTER_COMPONENT(VolumeAnimator);

}  // namespace game
