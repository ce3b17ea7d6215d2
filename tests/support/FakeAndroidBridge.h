#pragma once

#include "platform/android/AndroidBridge.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// A platform bridge for tests: with or without a vibrator, with one-shot effects that can
// fail, and a record of every call.
class FakeAndroidBridge final : public AndroidBridge {
public:
    struct Options {
        bool hasVibrator = true;
        int effectsBeforeFailure = -1;  // one-shot effects made before the platform fails; -1: never fails
    };

    // Installs a fake into the running engine.
    static FakeAndroidBridge& Install(Options options);
    static FakeAndroidBridge& Install() { return Install(Options{}); }

    explicit FakeAndroidBridge(Options options);

    // Every bridge call, in order ("GetVibrator", "CreateOneShot 5 20", "Vibrate 5 40", ...).
    const std::vector<std::string>& Calls() const { return _record->calls; }
    const std::vector<VibrationEffect>& Vibrations() const { return _record->vibrations; }
    void ClearCalls() { _record->calls.clear(); }

    std::shared_ptr<Vibrator> GetVibrator() override;
    std::optional<VibrationEffect> CreateOneShot(std::int64_t milliseconds, int amplitude) override;
    bool StartViewIntent(const std::string& link) override;
    bool MoveTaskToBack() override;

private:
    friend class RecordingVibrator;

    // Shared with the vibrators handed out, which may outlive the bridge.
    struct Record {
        std::vector<std::string> calls;
        std::vector<VibrationEffect> vibrations;
    };

    Options _options;
    int _effectsMade = 0;
    std::shared_ptr<Record> _record = std::make_shared<Record>();
};

}  // namespace engine::test
