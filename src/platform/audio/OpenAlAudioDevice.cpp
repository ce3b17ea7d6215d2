/*
 * Plays clips through OpenAL. The device owns the context and one buffer per clip, which voices
 * share; each OpenAL voice owns one source. Setting a clip only notes it, and the first Play after
 * that fetches the buffer, so a clip still being decoded holds nothing up until it is played.
 * Voices use the device's context and buffers, so they have to be destroyed before it.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

class OpenAlDevice;

// One OpenAL source, not positioned: sounds play as they are, in both ears.
class OpenAlVoice final : public AudioVoice {
public:
    OpenAlVoice(OpenAlDevice& device, ALuint source) : _device(device), _source(source) {
        // Position zero relative to the listener, with no rolloff, keeps the listener's place from
        // changing the loudness.
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(_source, AL_POSITION, 0, 0, 0);
        alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
    }
    ~OpenAlVoice() override {
        alSourceStop(_source);
        alDeleteSources(1, &_source);
    }

    void SetClip(const AudioClip* clip) override;
    void SetVolume(float volume) override { alSourcef(_source, AL_GAIN, std::max(volume, 0.0f)); }
    void SetPitch(float pitch) override { alSourcef(_source, AL_PITCH, std::max(pitch, MinimumPitch)); }
    void SetLoop(bool loop) override { alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }

    // OpenAL restarts a playing source from the beginning.
    void Play() override {
        // Only the first Play after SetClip has a clip to attach; later ones reuse the buffer
        // already on the source. With no clip, or one that gave no buffer, nothing starts.
        if (_clip) AttachClip();
        if (_hasClip) alSourcePlay(_source);
    }
    void Stop() override { alSourceStop(_source); }
    bool IsPlaying() const override {
        // Stays "stopped" if the query fails. A source that has not been started yet also counts
        // as not playing.
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    // Hands the clip to the source; waits for the clip when it is still decoding.
    void AttachClip();

    OpenAlDevice& _device;
    ALuint _source;
    const AudioClip* _clip = nullptr;  // taken, but not yet handed to the source: done at the first play
    bool _hasClip = false;
};

// A voice for when OpenAL has no more sources to give: silent and never playing.
class MutedVoice final : public AudioVoice {
public:
    void SetClip(const AudioClip*) override {}
    void SetVolume(float) override {}
    void SetPitch(float) override {}
    void SetLoop(bool) override {}
    void Play() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    ~OpenAlDevice() override {
        // Buffers are deleted while the context is still current, since OpenAL calls need one. The
        // context is then released before it is destroyed, and the device is closed last.
        for (auto& [id, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<AudioVoice> CreateVoice() override {
        // Clears an earlier error, so that the check below speaks for alGenSources alone.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            if (!_warnedNoSources) Log::Warning("The sound device has no more voices; further sources stay silent");
            _warnedNoSources = true;
            return std::make_unique<MutedVoice>();
        }
        return std::make_unique<OpenAlVoice>(*this, source);
    }

    std::string Name() const override {
        const ALCchar* name = alcGetString(_device, ALC_DEVICE_SPECIFIER);
        return name ? name : "OpenAL";
    }

    // The device's copy of a clip, made the first time a voice takes the clip; 0 when it cannot be made.
    ALuint BufferFor(const AudioClip& clip) {
        if (auto it = _buffers.find(clip.Id()); it != _buffers.end()) return it->second;
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        const auto& samples = clip.Samples();
        // The size is in bytes: 1,000 stereo frames are 2,000 samples, so 4,000 bytes.
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip.Frequency());
        if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
            Log::Error("Sound " + clip.Name() + " cannot be handed to the sound device (OpenAL error " + std::to_string(error) + ")");
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
        // A failure is stored too, as 0, so the clip is not tried again and its error is logged
        // once.
        _buffers.emplace(clip.Id(), buffer);
        return buffer;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
    // Keyed by clip id and not by address, because a new clip may get the address of a deleted
    // one.
    std::unordered_map<std::uint64_t, ALuint> _buffers;
    bool _warnedNoSources = false;
};

void OpenAlVoice::SetClip(const AudioClip* clip) {
    // Stopped first, because OpenAL refuses to change the buffer of a playing source.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _clip = clip;
    _hasClip = false;
}

// Runs only with a clip pending, which means SetClip has stopped the source and its buffer may be
// changed. Asking for Frames() is what waits for decoding; an empty clip gets buffer 0 and stays
// silent. Clearing _clip marks the hand-over as done, whether or not it gave a buffer.
void OpenAlVoice::AttachClip() {
    const ALuint buffer = _clip->Frames() > 0 ? _device.BufferFor(*_clip) : 0;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    _hasClip = buffer != 0;
    _clip = nullptr;
}

}  // namespace

// On success the returned device owns both handles; on failure whatever was opened is closed again
// here, context before device, and `error` says which step failed.
std::unique_ptr<AudioDevice> OpenOpenAlAudioDevice(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no default output device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        error = "the output device refused a context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
