#pragma once

#include "platform/core/Component.h"

namespace engine {

// A place the camera rig can show: its object's position and rotation. Switching its
// object (or the component) on makes it the rig's active camera; of several switched on,
// the one switched on last is shown, and switching it off hands back to the one before.
class RigCamera final : public Component {
public:
    // Engine side: when it was last switched on (later is larger).
    unsigned long long EnabledStamp() const { return _stamp; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long long _stamp = 0;
};

}  // namespace engine
