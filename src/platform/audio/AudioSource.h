#pragma once

#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"

#include <memory>

namespace engine {

class AudioClip;

// Plays a clip through the engine's audio device. Scene-file fields: "Clip" (a sound path,
// see AudioClip), "Volume" (1), "Pitch" (1), "Loop" (false). Stops when disabled; a source
// that is not active and enabled does not start.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip* Clip() const { return _clip; }
    void SetClip(const AudioClip* clip);  // stops what is playing
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // the playback rate: speed and tone together
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // From the start of the clip, restarting when playing. Without a clip nothing plays.
    void Play();
    void Stop();
    // True until a clip that does not loop has played out.
    bool IsPlaying() const;

    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    AudioVoice& Voice();

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    std::unique_ptr<AudioVoice> _voice;  // made at creation; the clip reaches the device at its first play
};

}  // namespace engine
