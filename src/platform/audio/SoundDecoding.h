#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// What a sound file holds: interleaved 16-bit samples, one or two channels.
struct DecodedSound {
    int channels = 1;
    int frequency = 1;
    std::vector<std::int16_t> samples;
    std::string error;  // why the file could not be used (and the sound is empty); empty when it could
};

// Reads a WAV or OGG (Vorbis) file on the calling thread.
DecodedSound ReadSoundFile(const std::filesystem::path& file);

// One sound, decoded on the process's decoding thread in the order asked for, so that loading
// a scene does not wait for its sounds. Whoever needs the sound before the thread has come to
// it decodes it right there; one that comes while the thread is on it waits for it.
class SoundDecoding {
public:
    // Queues `file` on the decoding thread; `name` says which sound in the log.
    static std::shared_ptr<SoundDecoding> Start(std::filesystem::path file, std::string name);
    // Waits until the decoding thread has decoded everything queued so far.
    static void FinishQueued();
    // A sound that is already decoded.
    explicit SoundDecoding(DecodedSound sound);
    SoundDecoding(std::filesystem::path file, std::string name);

    // The sound, once decoded. A file that cannot be used gives an empty sound and one log
    // line, said on the thread that first asks (never the decoding thread).
    const DecodedSound& Result();

    // Decoding thread side: decodes unless someone already has.
    void Decode();

private:
    std::filesystem::path _file;
    std::string _name;
    std::once_flag _decoded;
    DecodedSound _sound;
    std::atomic<bool> _errorSaid{false};
};

}  // namespace engine
