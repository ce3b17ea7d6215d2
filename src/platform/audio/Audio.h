#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/core/Subsystem.h"

#include <memory>

namespace engine {

class Engine;
class SilentAudioDevice;

// The engine's audio service: the silent device when headless, otherwise the system's
// sound device, falling back to the silent one (one log line) when none can be opened.
class Audio final : public Subsystem {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    // The running engine's.
    static Audio& Current();
    // The device the service would use: silent when headless or when no sound device opens.
    static std::unique_ptr<AudioDevice> OpenDevice(bool headless);

    AudioDevice& Device() { return *_device; }
    // The silent device when it is the one in use (headless, tests, no sound card), else null.
    SilentAudioDevice* Silent() { return _silent; }

private:
    std::unique_ptr<AudioDevice> _device;
    SilentAudioDevice* _silent = nullptr;
};

}  // namespace engine
