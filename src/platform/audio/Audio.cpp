/*
 * Picks the sound device once, when the service is built, and keeps it for the service's lifetime.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

// The cast reads _device, so _device has to stay declared before _silent in the class: members are
// initialised in order of declaration.
Audio::Audio(Engine& engine)
    : _device(OpenDevice(engine.Options().headless)), _silent(dynamic_cast<SilentAudioDevice*>(_device.get())) {}

std::unique_ptr<AudioDevice> Audio::OpenDevice(bool headless) {
    if (headless) return std::make_unique<SilentAudioDevice>();
    std::string error;
    if (auto device = OpenOpenAlAudioDevice(error)) {
        Log::Info("Sound plays through " + device->Name());
        return device;
    }
    Log::Warning("No sound device could be opened (" + error + "); the game runs silently");
    return std::make_unique<SilentAudioDevice>();
}

Audio::~Audio() = default;

// Needs a running engine that holds this subsystem.
Audio& Audio::Current() { return *Engine::Current().Get<Audio>(); }

ENGINE_REGISTER_SUBSYSTEM(Audio, 60);

}  // namespace engine
