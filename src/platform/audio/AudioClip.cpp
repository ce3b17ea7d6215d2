#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <sndfile.h>

#include <atomic>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

struct SoundFile {
    SNDFILE* handle = nullptr;
    ~SoundFile() {
        if (handle) sf_close(handle);
    }
};
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _samples(std::move(samples)), _id(NextClipId()) {}

std::unique_ptr<AudioClip> AudioClip::Decode(const fs::path& file, std::string name, std::string& error) {
    SF_INFO info{};
    SoundFile sound;
    sound.handle = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound.handle) {
        error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels != 1 && info.channels != 2) {
        error = std::to_string(info.channels) + " channels (only mono and stereo are played)";
        return nullptr;
    }
    if (info.samplerate <= 0) {
        error = "no sample rate";
        return nullptr;
    }
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> block(4096 * static_cast<size_t>(info.channels));
    for (;;) {
        const sf_count_t frames = sf_readf_short(sound.handle, block.data(), 4096);
        if (frames <= 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + frames * info.channels);
    }
    if (sf_error(sound.handle) != SF_ERR_NO_ERROR) {
        error = sf_strerror(sound.handle);
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(name), info.channels, info.samplerate, std::move(samples));
}

std::unique_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::string& path) {
    std::vector<std::string> candidates;
    if (fs::path(path).has_extension()) candidates = {path};
    else candidates = {path + ".ogg", path + ".wav"};
    for (const std::string& relative : candidates) {
        const fs::path file = Paths::Asset(relative);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::string error;
        auto clip = AudioClip::Decode(file, path, error);
        if (!clip) Log::Error("Sound " + relative + " cannot be read: " + error);
        return clip;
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
    v = Resources::Load<AudioClip>(path);
    if (!v) f.Fail("the sound \"" + path + "\" cannot be loaded");
}

}  // namespace engine
