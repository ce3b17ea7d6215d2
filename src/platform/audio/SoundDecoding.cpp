/*
 * Decodes sound files into 16-bit samples, ahead of use on one background thread or on demand in
 * the caller. Start puts a shared SoundDecoding on the thread's queue; the thread and Result both
 * go through Decode, whose once_flag lets a single one of them read the file while the other
 * waits. The queue and the two flags beside it are guarded by one mutex, which is not held while a
 * file is decoded.
 */
#include "platform/audio/SoundDecoding.h"

#include "platform/core/Log.h"

#include <sndfile.h>

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

namespace {

struct SoundFile {
    SNDFILE* handle = nullptr;
    ~SoundFile() {
        if (handle) sf_close(handle);
    }
};

// One thread for the process, started with the first sound queued and stopped at exit
// (dropping what it has not started).
class DecodingThread {
public:
    ~DecodingThread() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _queue.clear();
        }
        _wake.notify_one();
        // A decode already under way is finished before join returns.
        if (_thread.joinable()) _thread.join();
    }

    void Queue(std::shared_ptr<SoundDecoding> sound) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(sound));
            // Started under the lock, so two callers cannot both start it; Run blocks on the same
            // mutex until Queue lets go.
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _wake.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _queue.empty() && !_decoding; });
    }

private:
    void Run() {
        for (;;) {
            std::shared_ptr<SoundDecoding> next;
            {
                std::unique_lock lock(_mutex);
                // Cleared here and set at the pop, both under the lock, so WaitUntilIdle cannot
                // take an empty queue for idle while the last sound is still being decoded.
                _decoding = false;
                if (_queue.empty()) _idle.notify_all();
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_stopping) return;
                next = std::move(_queue.front());
                _queue.pop_front();
                _decoding = true;
            }
            next->Decode();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    bool _decoding = false;
    std::deque<std::shared_ptr<SoundDecoding>> _queue;
    bool _stopping = false;
    std::thread _thread;
};

DecodingThread& TheDecodingThread() {
    static DecodingThread thread;
    return thread;
}

}  // namespace

DecodedSound ReadSoundFile(const std::filesystem::path& file) {
    DecodedSound sound;
    SF_INFO info{};
    SoundFile in;
    in.handle = sf_open(file.c_str(), SFM_READ, &info);
    if (!in.handle) {
        sound.error = sf_strerror(nullptr);
        return sound;
    }
    if (info.channels != 1 && info.channels != 2) {
        sound.error = std::to_string(info.channels) + " channels (only mono and stereo are played)";
        return sound;
    }
    if (info.samplerate <= 0) {
        sound.error = "no sample rate";
        return sound;
    }
    std::vector<std::int16_t> block(4096 * static_cast<size_t>(info.channels));
    if (info.frames > 0) sound.samples.reserve(static_cast<size_t>(info.frames) * info.channels);
    for (;;) {
        const sf_count_t frames = sf_readf_short(in.handle, block.data(), 4096);
        if (frames <= 0) break;
        // Counts are in frames: 100 stereo frames add 200 samples.
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + frames * info.channels);
    }
    // A read error also ends the loop, so it is told from the end of the file here, and the
    // partial samples are dropped.
    if (sf_error(in.handle) != SF_ERR_NO_ERROR) {
        sound.error = sf_strerror(in.handle);
        sound.samples.clear();
        return sound;
    }
    sound.channels = info.channels;
    sound.frequency = info.samplerate;
    return sound;
}

std::shared_ptr<SoundDecoding> SoundDecoding::Start(std::filesystem::path file, std::string name) {
    auto sound = std::make_shared<SoundDecoding>(std::move(file), std::move(name));
    TheDecodingThread().Queue(sound);
    return sound;
}

void SoundDecoding::FinishQueued() { TheDecodingThread().WaitUntilIdle(); }

SoundDecoding::SoundDecoding(DecodedSound sound) {
    // Uses up the once_flag, so a later Decode does not replace this sound by reading the empty
    // path.
    std::call_once(_decoded, [&] { _sound = std::move(sound); });
}

SoundDecoding::SoundDecoding(std::filesystem::path file, std::string name) : _file(std::move(file)), _name(std::move(name)) {}

void SoundDecoding::Decode() {
    std::call_once(_decoded, [this] { _sound = ReadSoundFile(_file); });
}

const DecodedSound& SoundDecoding::Result() {
    Decode();
    // exchange returns the old value, so of several threads asking at once only one logs.
    if (!_sound.error.empty() && !_errorSaid.exchange(true)) Log::Error("Sound " + _name + " cannot be read (" + _sound.error + "); it plays as silence");
    return _sound;
}

}  // namespace engine
