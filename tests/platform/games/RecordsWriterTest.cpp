#include "platform/games/RecordsWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DurableFile::Failure;
using engine::RecordsWriter;

// A disk that takes each write only when the test lets it, and remembers what it took.
class HeldDisk {
public:
    // Runs on the writer's thread. The arrival is recorded before blocking, so WaitForArrivals can
    // return while the write is still held.
    std::optional<Failure> Write(const std::string& text) {
        std::unique_lock lock(_mutex);
        _arrived.push_back(text);
        // One condition variable serves both waiting sides, so all are woken and each checks its
        // own condition.
        _changed.notify_all();
        _changed.wait(lock, [this] { return _allowed >= _arrived.size(); });
        return std::nullopt;
    }
    void WaitForArrivals(size_t n) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _arrived.size() >= n; });
    }
    // The number is a total since the start, not an addition: Allow(2) lets the first and second
    // writes through.
    void Allow(size_t writes) {
        std::lock_guard lock(_mutex);
        _allowed = writes;
        _changed.notify_all();
    }
    std::vector<std::string> Arrived() {
        std::lock_guard lock(_mutex);
        return _arrived;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _arrived;
    size_t _allowed = 0;
};

TEST(RecordsWriter, AWriteWaitsOnItsOwnThreadAndTextsHandedOverMeanwhileBecomeOneWrite) {
    HeldDisk disk;
    RecordsWriter writer([&](const auto&, const std::string& text) { return disk.Write(text); });
    std::vector<std::string> done;
    // The name is captured by value because the completion outlives this call; an empty failure
    // means success.
    const auto Done = [&](const char* name) { return [&done, name](const std::optional<Failure>& f) { done.push_back(f ? "failed" : name); }; };

    writer.Write("records.json", "first", Done("first"));
    disk.WaitForArrivals(1);  // the disk holds the first write; the calls below still return
    writer.Write("records.json", "second", Done("second"));
    writer.Write("records.json", "third", Done("third"));
    writer.DeliverFinished();
    EXPECT_TRUE(done.empty()) << "nothing is confirmed before it is on disk";

    // Two writes are enough for three texts: "third" replaces the waiting "second", whose
    // completion still runs, in order, once the newer text is stored.
    disk.Allow(2);
    writer.Finish();
    EXPECT_TRUE(done.empty()) << "completions run on the main thread, when delivered";
    writer.DeliverFinished();
    EXPECT_EQ(disk.Arrived(), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "third"}));
}

}  // namespace
