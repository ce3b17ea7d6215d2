#pragma once

#include "platform/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {

// The system's default output device through OpenAL Soft. Null, with `error` set, when
// no device or context can be opened.
std::unique_ptr<AudioDevice> OpenOpenAlAudioDevice(std::string& error);

}  // namespace engine
