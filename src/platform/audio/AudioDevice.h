#pragma once

#include "platform/audio/AudioVoice.h"

#include <memory>
#include <string>

namespace engine {

// Where sound goes: an OpenAL device, or the silent one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Voices must go before their device.
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    virtual std::string Name() const = 0;
};

}  // namespace engine
