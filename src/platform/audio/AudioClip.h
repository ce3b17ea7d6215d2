#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved 16-bit samples, one or two channels.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    // Reads a WAV or OGG (Vorbis) file. Null, with `error` set, when it cannot be used.
    static std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string name, std::string& error);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Sample frames (one sample per channel each).
    std::int64_t Frames() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_frequency); }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    // Unique for the process, so back ends can key their copies of the data.
    std::uint64_t Id() const { return _id; }

private:
    std::string _name;
    int _channels;
    int _frequency;
    std::vector<std::int16_t> _samples;
    std::uint64_t _id;
};

// Resources::Load<AudioClip>("sounds/Boom") reads assets/sounds/Boom.ogg, or .wav when
// there is no .ogg; a path with an extension names the file itself.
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
