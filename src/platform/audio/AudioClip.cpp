/*
 * Builds clips from samples in memory or from sound files, and finds the file for a resource path
 * or a scene field. Each clip holds a shared SoundDecoding, and the getters go through its result,
 * so a clip can be handed out before its samples are ready.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundDecoding.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <atomic>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Ids start at 1, and the atomic counter keeps them distinct when clips are made on several
// threads.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : AudioClip(std::move(name), std::make_shared<SoundDecoding>(DecodedSound{channels, frequency, std::move(samples), {}})) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<SoundDecoding> sound)
    : _name(std::move(name)), _sound(std::move(sound)), _id(NextClipId()) {}

std::unique_ptr<AudioClip> AudioClip::Decode(const fs::path& file, std::string name, std::string& error) {
    DecodedSound sound = ReadSoundFile(file);
    if (!sound.error.empty()) {
        error = sound.error;
        return nullptr;
    }
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), std::make_shared<SoundDecoding>(std::move(sound))));
}

std::unique_ptr<AudioClip> AudioClip::DecodeInBackground(const fs::path& file, std::string name) {
    // A statement of its own, because the next line moves `name` away.
    auto sound = SoundDecoding::Start(file, name);
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), std::move(sound)));
}

const DecodedSound& AudioClip::Sound() const { return _sound->Result(); }
int AudioClip::Channels() const { return Sound().channels; }
int AudioClip::Frequency() const { return Sound().frequency; }
const std::vector<std::int16_t>& AudioClip::Samples() const { return Sound().samples; }

std::unique_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::string& path) {
    std::vector<std::string> candidates;
    // The order is the preference: "sounds/Boom" tries sounds/Boom.ogg first, then
    // sounds/Boom.wav.
    if (fs::path(path).has_extension()) candidates = {path};
    else candidates = {path + ".ogg", path + ".wav"};
    for (const std::string& relative : candidates) {
        const fs::path file = Paths::Asset(relative);
        std::error_code ec;
        // The error code form reports a failed lookup as "not a file" instead of throwing, so the
        // next candidate still gets its turn.
        if (!fs::is_regular_file(file, ec)) continue;
        return AudioClip::DecodeInBackground(file, path);
    }
    Log::Error("Sound '" + path + "' not found (looked for " + candidates.front() +
               (candidates.size() > 1 ? " and " + candidates.back() : "") + " in the assets)");
    return nullptr;
}

void FieldCodec<const AudioClip*>::Read(const nlohmann::json& j, const AudioClip*& v, Fields& f) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) f.Fail("expected the path of a sound, such as \"sounds/Boom\", or null");
    const std::string path = j.get<std::string>();
    // Fails for a sound that is not found; one whose data turns out to be unusable still gives a
    // clip, since decoding has not been waited for here.
    v = Resources::Load<AudioClip>(path);
    if (!v) f.Fail("the sound \"" + path + "\" cannot be loaded");
}

}  // namespace engine
