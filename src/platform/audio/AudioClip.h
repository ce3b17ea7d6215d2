#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundDecoding;
struct DecodedSound;

// Sound: interleaved 16-bit samples, one or two channels. A clip read from a file may still
// be decoding on the decoding thread; asking for its layout or samples waits for it.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    // Reads a WAV or OGG (Vorbis) file now. Null, with `error` set, when it cannot be used.
    static std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string name, std::string& error);
    // The same file decoded on the decoding thread. One that cannot be used gives an empty
    // clip and one log line once the clip is asked about.
    static std::unique_ptr<AudioClip> DecodeInBackground(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return _name; }
    int Channels() const;
    int Frequency() const;
    // Sample frames (one sample per channel each).
    std::int64_t Frames() const { return static_cast<std::int64_t>(Samples().size()) / Channels(); }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(Frequency()); }
    const std::vector<std::int16_t>& Samples() const;
    // Unique for the process, so back ends can key their copies of the data.
    std::uint64_t Id() const { return _id; }

private:
    AudioClip(std::string name, std::shared_ptr<SoundDecoding> sound);
    const DecodedSound& Sound() const;

    std::string _name;
    std::shared_ptr<SoundDecoding> _sound;  // shared with the decoding thread while it is queued there
    std::uint64_t _id;
};

// Resources::Load<AudioClip>("sounds/Boom") reads assets/sounds/Boom.ogg, or .wav when
// there is no .ogg; a path with an extension names the file itself. Clips decode on the
// decoding thread: a file that is found but cannot be used plays as silence.
template <>
struct ResourceLoader<AudioClip> {
    static std::unique_ptr<AudioClip> Load(const std::string& path);
};

// A clip field in a scene file: the clip's path as for Resources::Load, or null for none.
template <>
struct FieldCodec<const AudioClip*> {
    static void Read(const nlohmann::json& j, const AudioClip*& v, Fields& f);
};

}  // namespace engine
