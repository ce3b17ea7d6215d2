/*
 * Stands in for the platform bridge by writing each call down as text and answering from the
 * options it was made with. The bridge and its vibrators write into one shared record, so a test
 * reads all calls in a single order.
 */
#include "support/FakeAndroidBridge.h"

namespace engine::test {

namespace {
std::string Describe(const char* call, const VibrationEffect& e) {
    return std::string(call) + " " + std::to_string(e.milliseconds) + " " + std::to_string(e.amplitude);
}
}  // namespace

class RecordingVibrator final : public Vibrator {
public:
    explicit RecordingVibrator(std::shared_ptr<FakeAndroidBridge::Record> record) : _record(std::move(record)) {}
    void Vibrate(const VibrationEffect& effect) override {
        _record->calls.push_back(Describe("Vibrate", effect));
        _record->vibrations.push_back(effect);
    }

private:
    std::shared_ptr<FakeAndroidBridge::Record> _record;
};

FakeAndroidBridge& FakeAndroidBridge::Install(Options options) {
    return AndroidBridge::Install(std::make_unique<FakeAndroidBridge>(options));
}

FakeAndroidBridge::FakeAndroidBridge(Options options) : _options(options) {}

std::shared_ptr<Vibrator> FakeAndroidBridge::GetVibrator() {
    _record->calls.push_back("GetVibrator");
    // The call is recorded before this, so asking in vain still shows.
    if (!_options.hasVibrator) return nullptr;
    return std::make_shared<RecordingVibrator>(_record);
}

std::optional<VibrationEffect> FakeAndroidBridge::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    const VibrationEffect effect{milliseconds, amplitude};
    _record->calls.push_back(Describe("CreateOneShot", effect));
    // With 2, the first two calls make effects and the third fails; the count then stays at 2, so
    // later ones fail too. A negative number skips the test.
    if (_options.effectsBeforeFailure >= 0 && _effectsMade >= _options.effectsBeforeFailure) return std::nullopt;
    ++_effectsMade;
    return effect;
}

bool FakeAndroidBridge::StartViewIntent(const std::string& link) {
    _record->calls.push_back("StartViewIntent " + link);
    return true;
}

bool FakeAndroidBridge::MoveTaskToBack() {
    _record->calls.push_back("MoveTaskToBack");
    return true;
}

}  // namespace engine::test
