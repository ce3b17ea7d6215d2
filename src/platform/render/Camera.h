#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Matrix4x4.h"

namespace engine {

// A perspective camera at its object's position, looking along +z (toward the play plane
// z = 0 from negative z), rolled by the object's rotation. The picture covers the whole
// screen; cameras draw in order of Depth, the first clearing to its background colour.
class Camera final : public Component {
public:
    // The first enabled camera, on an active object tagged "MainCamera"; null when none.
    static Camera* Main();

    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    engine::Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(engine::Color color) { _background = color; }

    // Screen width / height.
    float Aspect() const;
    // A screen point (pixels from the lower-left corner) `screen.z` units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Pixels from the lower-left corner; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Whether any of the box can be in the picture.
    bool CanSee(const Bounds& bounds) const;

    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // Fields "FieldOfView", "NearClipPlane", "FarClipPlane", "Depth", "BackgroundColor".
    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    float _depth = 0;
    engine::Color _background{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
