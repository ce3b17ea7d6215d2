#pragma once

namespace game {

// Told by the freestyle countdown when its time is up.
class IFreestyleTimerDelegate {
public:
    virtual ~IFreestyleTimerDelegate() = default;
    virtual void OnTimeEnded() = 0;
};

}  // namespace game
