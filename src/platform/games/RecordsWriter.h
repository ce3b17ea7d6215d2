#pragma once

#include "platform/core/DurableFile.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// Writes the games-service records durably on a thread of its own, so that the frame that
// changed them never waits for the disk. A text handed over while a write runs replaces
// any text still waiting: only the newest is written, and each hand-over's completion gets
// the result of the write that carried its change.
class RecordsWriter {
public:
    using Done = std::function<void(const std::optional<DurableFile::Failure>&)>;
    using WriteFile = std::function<std::optional<DurableFile::Failure>(const std::filesystem::path&, const std::string&)>;

    // `write` does the writing (tests hold it back to see what waits for it).
    explicit RecordsWriter(WriteFile write = DurableFile::Write) : _write(std::move(write)) {}
    // Writes what was handed over, then stops.
    ~RecordsWriter();
    RecordsWriter(const RecordsWriter&) = delete;
    RecordsWriter& operator=(const RecordsWriter&) = delete;

    // Main thread. `done` runs on the main thread, from DeliverFinished.
    void Write(const std::filesystem::path& file, std::string text, Done done);
    // Runs the completions of the writes that finished. Main thread.
    void DeliverFinished();
    // Waits until every text handed over is on disk (its completion still waits for
    // DeliverFinished).
    void Finish();

private:
    void Run();

    const WriteFile _write;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::filesystem::path _file;
    std::optional<std::string> _waiting;
    std::vector<Done> _waitingDone;
    std::vector<std::pair<Done, std::optional<DurableFile::Failure>>> _finished;
    std::atomic<bool> _anyFinished = false;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;  // started by the first write
};

}  // namespace engine
