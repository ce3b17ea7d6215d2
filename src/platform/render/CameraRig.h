#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class RigCamera;

// Sits on the camera that draws and puts it where the active rig camera is, every frame
// before drawing. When the active rig camera changes, the camera glides from where it was
// to the new one over BlendTime seconds of real time (eased in and out); the first camera
// is taken at once.
class CameraRig final : public Component {
public:
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    // The rig camera shown (the target of a running blend); null when none is active.
    RigCamera* ActiveCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blendElapsed < _blendTime; }

    // Engine side: moves the camera for this frame.
    void Follow(float realDelta);

    // Field "BlendTime".
    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RigCamera> _active;
    Vector3 _blendFrom{};
    float _blendFromRotation = 0;
    float _blendTime = 0.5f;
    float _blendElapsed = 0.5f;
};

}  // namespace engine
