#pragma once

#include "platform/android/VibrationEffect.h"

namespace engine {

// The device's vibrator, as the platform bridge hands it out.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(const VibrationEffect& effect) = 0;
};

}  // namespace engine
