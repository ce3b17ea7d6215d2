#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstddef>
#include <vector>

namespace engine {

class AudioClip;

// What a voice was asked to play, as the silent device saw it.
struct AudioPlayRecord {
    const AudioClip* clip;  // null: the source had no clip
    float volume;
    float pitch;
    bool loop;
    float time;  // the engine's unscaled clock at the play
};

// A device that outputs nothing but keeps the timing of real playback on the engine's
// unscaled clock (a 2 s clip at pitch 1 plays for 2 s), and records every play.
// Used headless, in tests, and when no sound device can be opened.
class SilentAudioDevice final : public AudioDevice {
public:
    // The oldest records are dropped beyond this many. Room for them all is taken at once,
    // so recording a play never takes memory from the heap.
    static constexpr std::size_t MaxRecords = 4096;

    SilentAudioDevice() { _plays.reserve(MaxRecords); }
    std::unique_ptr<AudioVoice> CreateVoice() override;
    std::string Name() const override { return "silent"; }

    const std::vector<AudioPlayRecord>& Plays() const { return _plays; }
    void ClearPlays() { _plays.clear(); }

    // Voice side.
    void Record(const AudioPlayRecord& play);

private:
    std::vector<AudioPlayRecord> _plays;
};

}  // namespace engine
