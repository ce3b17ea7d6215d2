#include "platform/audio/Audio.h"

#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

Audio::Audio(Engine& engine) {
    if (!engine.Options().headless) {
        std::string error;
        _device = OpenOpenAlAudioDevice(error);
        if (_device) Log::Info("Sound plays through " + _device->Name());
        else Log::Warning("No sound device could be opened (" + error + "); the game runs silently");
    }
    if (!_device) {
        auto silent = std::make_unique<SilentAudioDevice>();
        _silent = silent.get();
        _device = std::move(silent);
    }
}

Audio::~Audio() = default;

Audio& Audio::Current() { return *Engine::Current().Get<Audio>(); }

ENGINE_REGISTER_SUBSYSTEM(Audio, 60);

}  // namespace engine
