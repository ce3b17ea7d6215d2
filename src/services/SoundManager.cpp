/*
 * Plays a scene's sounds through the audio sources found on its own object. Awake first claims the
 * registration, then binds the sources to fields by position and applies the stored volume. The
 * play and stop calls go through small helpers that skip an empty source, so a missing sound is
 * silent rather than an error. The death music also runs a routine that polls until the music
 * stops and then raises the event.
 */
#include "services/SoundManager.h"

#include "platform/app/Random.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PlayerPrefs.h"

#include <string>

namespace game {

ServiceInstance<SoundManager> SoundManager::_instance;

// A new object registers itself in Awake. The result is null when the template yields no object,
// so callers need to allow for that.
SoundManager* SoundManager::Instance() {
    if (SoundManager* instance = _instance.Get()) return instance;
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load<engine::Prefab>(TemplatePath));
    return object ? object->GetComponent<SoundManager>() : nullptr;
}

void SoundManager::Awake() {
    // A duplicate stops here, before it binds any sources, as its object is already marked for
    // destruction.
    if (!_instance.Claim(this)) return;
    const auto sources = GetComponents<engine::AudioSource>();
    if (sources.size() < SourceCount)
        engine::Log::Error("SoundManager on \"" + gameObject().Name() + "\" has " + std::to_string(sources.size()) +
                           " audio sources of " + std::to_string(SourceCount) + "; the missing sounds stay silent");
    auto slots = Slots();
    // Source number i goes to slot number i. With too few sources the last slots stay empty, and
    // surplus sources are ignored.
    for (size_t i = 0; i < slots.size() && i < sources.size(); ++i) *slots[i] = sources[i];
    // Has to follow the binding, since SetVolume skips slots that are still empty.
    SetVolume(engine::PlayerPrefs::GetFloat(SoundVolumeKey, 1));
}

void SoundManager::OnEnable() {
    _instance.Adopt(this);
}

// The sources in template order.
std::array<SoundManager::Source*, SoundManager::SourceCount> SoundManager::Slots() {
    return {&_ambientCityAudioSource, &_ambientForestAudioSource, &_musicDeathAudioSource, &_impactFallAudioSource,
            &_impactHitAudioSource,   &_slopyAudioSource,         &_spawnAudioSource,      &_stepAudioSource[0],
            &_stepAudioSource[1],     &_stepAudioSource[2],       &_stepAudioSource[3],    &_stepAudioSource[4],
            &_stepAudioSource[5],     &_stepAudioSource[6],       &_stepAudioSource[7],    &_swishAudioSource,
            &_sloMoInAudioSource,     &_sloMoOutAudioSource,      &_waterJumpAudioSource,  &_multiFlipAudioSource,
            &_scratchSuccessAudioSource, &_boomAudioSource};
}

void SoundManager::Play(const Source& source) {
    if (source) source->Play();
}

void SoundManager::Stop(const Source& source) {
    if (source) source->Stop();
}

void SoundManager::PlayAtPitch(const Source& source, float pitch) {
    if (!source) return;
    source->SetPitch(pitch);
    source->Play();
}

void SoundManager::PlayAmbientCitySound() { Play(_ambientCityAudioSource); }
void SoundManager::StopAmbientCitySound() { Stop(_ambientCityAudioSource); }
void SoundManager::PlayAmbientForestSound() { Play(_ambientForestAudioSource); }
void SoundManager::StopAmbientForestSound() { Stop(_ambientForestAudioSource); }

void SoundManager::PlayMusicDeathSound() {
    // Started before the wait, which would otherwise find the music silent at its first check and
    // end at once. The old wait is cancelled next, so that one playback does not raise the event
    // twice.
    Play(_musicDeathAudioSource);
    StopMusicDeathCoroutine();
    // A wait that ends in its first step has cleared the handle (and maybe a handler started another).
    if (auto wait = StartRoutine(WaitForMusicDeathEnd())) _musicDeathCoroutine = wait;
}

void SoundManager::StopMusicDeathCoroutine() {
    if (!_musicDeathCoroutine) return;
    StopRoutine(_musicDeathCoroutine);
    _musicDeathCoroutine = {};
}

engine::Routine SoundManager::WaitForMusicDeathEnd() {
    while (_musicDeathAudioSource && _musicDeathAudioSource->IsPlaying()) co_await engine::NextFrame{};
    // Cleared before the handlers run: a handler may play the death music again, and clearing
    // afterwards would lose the handle of that new wait. An empty source ends the loop at once and
    // still raises the event.
    _musicDeathCoroutine = {};
    if (!_musicDeathOnFinishedCallback.Empty()) _musicDeathOnFinishedCallback.Invoke();
}

void SoundManager::PlayImpactFallSound(float pitch) { PlayAtPitch(_impactFallAudioSource, pitch); }
void SoundManager::PlayImpactHitSound(float pitch) { PlayAtPitch(_impactHitAudioSource, pitch); }
void SoundManager::PlaySlopySound() { Play(_slopyAudioSource); }
void SoundManager::PlaySpawnSound() { Play(_spawnAudioSource); }
// Valid indexes are 0 to 7, so the pick counts on Range leaving out its upper bound of 8.
void SoundManager::PlayStepSound() { Play(_stepAudioSource[engine::Random::Range(0, StepCount)]); }
// A random pitch within 15 percent of normal keeps repeated swishes from sounding alike.
void SoundManager::PlaySwishSound() { PlayAtPitch(_swishAudioSource, engine::Random::Range(0.85f, 1.15f)); }
void SoundManager::PlaySloMoInSound() { Play(_sloMoInAudioSource); }
void SoundManager::PlaySloMoOutSound() { Play(_sloMoOutAudioSource); }
void SoundManager::PlayWaterJumpSound() { Play(_waterJumpAudioSource); }
void SoundManager::PlayMultiFlipSound() { Play(_multiFlipAudioSource); }
void SoundManager::PlayScratchSuccessSound() { Play(_scratchSuccessAudioSource); }
void SoundManager::PlayBoomSound() { Play(_boomAudioSource); }

void SoundManager::SetVolume(float volume) {
    for (Source* source : Slots())
        if (*source) (*source)->SetVolume(volume);
    // Slots includes the steps, so the first loop has set them to the full volume; this pass must
    // come second to halve them. At 0.8 the steps end at 0.4. The volume is not saved here.
    for (Source& step : _stepAudioSource)
        if (step) step->SetVolume(volume * 0.5f);
}

ENGINE_REGISTER_COMPONENT(SoundManager);

}  // namespace game
