#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "services/ServiceInstance.h"

#include <array>

namespace game {

// The sound service of a level scene: the scene's ambiences, death music and the athlete's
// sounds, made from the "SoundManager" template and gone with its scene.
class SoundManager final : public engine::Component {
public:
    static constexpr int SourceCount = 22;
    static constexpr int StepCount = 8;
    static constexpr const char* TemplatePath = "SoundManager";
    static constexpr const char* SoundVolumeKey = "SoundVolume";

    // The registered instance while its object exists, else a new one from the template.
    static SoundManager* Instance();

    // Called when the death music has stopped; handlers combine.
    engine::Event<>& MusicDeathOnFinishedCallback() { return _musicDeathOnFinishedCallback; }

    void PlayAmbientCitySound();
    void StopAmbientCitySound();
    void PlayAmbientForestSound();
    void StopAmbientForestSound();
    // Plays the death music and restarts the wait for its end.
    void PlayMusicDeathSound();
    // Cancels that wait without a callback; the music plays on.
    void StopMusicDeathCoroutine();
    void PlayImpactFallSound(float pitch);
    void PlayImpactHitSound(float pitch);
    void PlaySlopySound();
    void PlaySpawnSound();
    void PlayStepSound();
    void PlaySwishSound();
    void PlaySloMoInSound();
    void PlaySloMoOutSound();
    void PlayWaterJumpSound();
    void PlayMultiFlipSound();
    void PlayScratchSuccessSound();
    void PlayBoomSound();
    // Every source at `volume`, the footsteps at half of it.
    void SetVolume(float volume);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    using Source = engine::Ref<engine::AudioSource>;

    static void Play(const Source& source);
    static void Stop(const Source& source);
    static void PlayAtPitch(const Source& source, float pitch);
    engine::Routine WaitForMusicDeathEnd();
    std::array<Source*, SourceCount> Slots();

    static ServiceInstance<SoundManager> _instance;
    Source _ambientCityAudioSource;
    Source _ambientForestAudioSource;
    Source _musicDeathAudioSource;
    engine::Event<> _musicDeathOnFinishedCallback;
    engine::RoutineHandle _musicDeathCoroutine;
    Source _impactFallAudioSource;
    Source _impactHitAudioSource;
    Source _slopyAudioSource;
    Source _spawnAudioSource;
    std::array<Source, StepCount> _stepAudioSource;
    Source _swishAudioSource;
    Source _sloMoInAudioSource;
    Source _sloMoOutAudioSource;
    Source _waterJumpAudioSource;
    Source _multiFlipAudioSource;
    Source _scratchSuccessAudioSource;
    Source _boomAudioSource;
};

}  // namespace game
