/*
 * Passes texts from the calling thread to one worker thread. Write fills a single waiting slot,
 * Run empties it and writes with the lock released, and DeliverFinished runs the completions on
 * its caller's thread. One mutex guards the slot, the flags and both completion lists.
 */
#include "platform/games/RecordsWriter.h"

namespace engine {

RecordsWriter::~RecordsWriter() {
    if (!_thread.joinable()) return;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void RecordsWriter::Write(const std::filesystem::path& file, std::string text, Done done) {
    {
        std::lock_guard lock(_mutex);
        _file = file;
        // With A being written, handing over B and then C leaves only C in the slot, and the
        // completions of B and C both get C's result.
        _waiting = std::move(text);
        _waitingDone.push_back(std::move(done));
    }
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    _wake.notify_one();
}

void RecordsWriter::DeliverFinished() {
    if (!_anyFinished.load(std::memory_order_acquire)) return;
    decltype(_finished) finished;
    {
        std::lock_guard lock(_mutex);
        finished.swap(_finished);
        _anyFinished.store(false, std::memory_order_relaxed);
    }
    // Run with the lock released, so a completion may call Write again without deadlock.
    for (auto& [done, failure] : finished) done(failure);
}

void RecordsWriter::Finish() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_waiting && !_writing; });
}

void RecordsWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _waiting || _stopping; });
        if (!_waiting) return;  // stopping, with everything written
        const std::string text = std::move(*_waiting);
        const std::filesystem::path file = _file;
        std::vector<Done> done = std::move(_waitingDone);
        _waiting.reset();
        _waitingDone.clear();
        // Set before the unlock, so Finish does not take the emptied slot for a finished write.
        _writing = true;
        lock.unlock();
        const std::optional<DurableFile::Failure> failure = _write(file, text);
        lock.lock();
        _writing = false;
        for (Done& each : done) _finished.emplace_back(std::move(each), failure);
        _anyFinished.store(true, std::memory_order_release);
        _idle.notify_all();
    }
}

}  // namespace engine
