/*
 * Keeps the sound settings in its own fields and copies them to a device voice once there is one.
 * The setters write both, so a value set before the voice exists is not lost.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& f) {
    f("Clip", _clip);
    f("Volume", _volume);
    f("Pitch", _pitch);
    f("Loop", _loop);
}

// Makes the voice ahead of the first Play, after the scene's fields have had their chance to be
// read.
void AudioSource::Awake() { Voice(); }

void AudioSource::OnDisable() {
    if (_voice) _voice->Stop();
}

// Makes the voice on first use and brings it up to date with the fields; later calls return the
// same one.
AudioVoice& AudioSource::Voice() {
    if (!_voice) {
        _voice = Audio::Current().Device().CreateVoice();
        _voice->SetClip(_clip);
        _voice->SetVolume(_volume);
        _voice->SetPitch(_pitch);
        _voice->SetLoop(_loop);
    }
    return *_voice;
}

void AudioSource::SetClip(const AudioClip* clip) {
    _clip = clip;
    if (_voice) _voice->SetClip(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) _voice->SetVolume(volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (_voice) _voice->SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice) _voice->SetLoop(loop);
}

void AudioSource::Play() {
    if (IsActiveAndEnabled()) Voice().Play();
}

// Does not go through Voice(), so stopping a source that has no voice does not create one.
void AudioSource::Stop() {
    if (_voice) _voice->Stop();
}

bool AudioSource::IsPlaying() const { return _voice && _voice->IsPlaying(); }

ENGINE_REGISTER_COMPONENT(AudioSource);

}  // namespace engine
