#pragma once

namespace engine {

class AudioClip;

// One playing channel of an audio device; an AudioSource drives one.
class AudioVoice {
public:
    // Pitches at or below zero play at this rate instead (back ends need a positive rate).
    static constexpr float MinimumPitch = 0.01f;

    virtual ~AudioVoice() = default;

    // Stops what is playing. Null: the voice stays silent.
    virtual void SetClip(const AudioClip* clip) = 0;
    virtual void SetVolume(float volume) = 0;
    // Playback rate: 2 plays twice as fast and an octave higher.
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLoop(bool loop) = 0;

    // From the start of the clip, restarting when already playing.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // True until a clip that does not loop has played out; never with no clip.
    virtual bool IsPlaying() const = 0;
};

}  // namespace engine
