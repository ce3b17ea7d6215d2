/*
 * Computes playback times instead of producing sound. A voice keeps a base position and the clock
 * reading it was taken at, and works out the current position from these on demand. Each Play is
 * also reported to the device, which keeps the latest MaxRecords reports, so the device must
 * outlive its voices.
 */
#include "platform/audio/SilentAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Tracks the play position as a clip would advance through a real device.
class SilentVoice final : public AudioVoice {
public:
    explicit SilentVoice(SilentAudioDevice& device) : _device(device) {}

    void SetClip(const AudioClip* clip) override {
        Stop();
        _clip = clip;
    }
    void SetVolume(float volume) override { _volume = volume; }
    void SetPitch(float pitch) override {
        // Banks the time played at the old rate before the rate changes: 1 s at rate 1, then 0.5 s
        // at rate 2, gives 1 + 0.5 * 2 = 2 s.
        _position = Position();
        _since = Time::UnscaledTime();
        _rate = std::max(pitch, MinimumPitch);
    }
    void SetLoop(bool loop) override {
        _position = Position();
        _since = Time::UnscaledTime();
        _loop = loop;
    }

    void Play() override {
        _device.Record({_clip, _volume, _rate, _loop, Time::UnscaledTime()});
        // Stays false without a clip or for an empty one, so the Length() calls that depend on it
        // never meet a null clip.
        _playing = _clip && _clip->Frames() > 0;
        _position = 0;
        _since = Time::UnscaledTime();
    }
    void Stop() override { _playing = false; }
    bool IsPlaying() const override { return _playing && (_loop || Position() < _clip->Length()); }

private:
    // Seconds into the clip (wrapping while it loops).
    double Position() const {
        if (!_playing) return _position;
        const double position = _position + (static_cast<double>(Time::UnscaledTime()) - _since) * _rate;
        return _loop ? std::fmod(position, _clip->Length()) : position;
    }

    SilentAudioDevice& _device;
    const AudioClip* _clip = nullptr;
    float _volume = 1;
    float _rate = 1;
    bool _loop = false;
    bool _playing = false;
    double _position = 0;
    double _since = 0;
};

}  // namespace

std::unique_ptr<AudioVoice> SilentAudioDevice::CreateVoice() { return std::make_unique<SilentVoice>(*this); }

void SilentAudioDevice::Record(const AudioPlayRecord& play) {
    if (_plays.size() == MaxRecords) _plays.erase(_plays.begin());
    _plays.push_back(play);
}

}  // namespace engine
