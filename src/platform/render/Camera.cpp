/*
 * Maps points between screen and world, tests boxes against the view and builds the matrices for
 * drawing with a perspective camera that looks along +z. The conversions, the visibility test and
 * the projection share one measure: at depth d the picture reaches d * tan(half the field of view)
 * up and down, and Aspect times that sideways. Enabling registers the camera with the
 * RenderSystem, whose list Main searches.
 */
#include "platform/render/Camera.h"

#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

#include <cmath>

namespace engine {

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

Camera* Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    for (Camera* camera : RenderSystem::Current().Cameras())
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

float Camera::Aspect() const {
    const int h = Screen::Height();
    // A window without height counts as square, which avoids a division by zero.
    return h > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float w = static_cast<float>(std::max(Screen::Width(), 1)), h = static_cast<float>(std::max(Screen::Height(), 1));
    const float tanHalf = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Pixels become -1..1 across the screen and are then scaled by the half size of the picture at
    // that depth. With 60 degrees, 1920x1080 and z = 10, the right edge lies 10 * 0.577 * 1.778 =
    // 10.26 units from the centre.
    const Vector2 view{(2 * screen.x / w - 1) * screen.z * tanHalf * Aspect(), (2 * screen.y / h - 1) * screen.z * tanHalf};
    const Vector3 p = transform().Position();
    const Vector2 offset = Rotate(view, transform().Rotation());
    return {p.x + offset.x, p.y + offset.y, p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const Vector3 p = transform().Position();
    // Turning by the opposite angle undoes the camera's roll, the reverse of ScreenToWorldPoint.
    const Vector2 local = Rotate(Vector2(world.x - p.x, world.y - p.y), -transform().Rotation());
    const float depth = world.z - p.z;
    const float tanHalf = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float scale = std::fabs(depth) > 1e-6f ? depth * tanHalf : 1e-6f;
    return {(local.x / (scale * Aspect()) + 1) * 0.5f * w, (local.y / scale + 1) * 0.5f * h, depth};
}

bool Camera::CanSee(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vector3 p = transform().Position();
    const float nearest = bounds.min.z - p.z, farthest = bounds.max.z - p.z;
    if (farthest < _near || nearest > _far) return false;
    // The view is widest at the far end of the box, so testing there may accept a box that is just
    // outside but does not lose a visible one.
    const float depth = std::min(farthest, _far);
    float halfHeight = depth * std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    float halfWidth = halfHeight * Aspect();
    // A rolled picture fits in a circle through its corners, so half the diagonal serves both ways
    // whatever the angle.
    if (transform().Rotation() != 0) halfWidth = halfHeight = std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
    return bounds.max.x >= p.x - halfWidth && bounds.min.x <= p.x + halfWidth && bounds.max.y >= p.y - halfHeight &&
           bounds.min.y <= p.y + halfHeight;
}

Matrix4x4 Camera::ViewMatrix() const {
    // GL looks down -z; this camera looks down +z, so the view mirrors z.
    const Vector3 p = transform().Position();
    const float r = -transform().Rotation() * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    Matrix4x4 v;
    v(0, 0) = c;
    v(0, 1) = -s;
    v(1, 0) = s;
    v(1, 1) = c;
    v(2, 2) = -1;
    // The translation is the camera position turned by the same rotation and negated, which puts
    // the camera at the origin.
    v(0, 3) = -(c * p.x - s * p.y);
    v(1, 3) = -(s * p.x + c * p.y);
    v(2, 3) = p.z;
    return v;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float f = 1.0f / std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m(0, 0) = f / Aspect();
    m(1, 1) = f;
    // Maps the near plane to -1 and the far plane to +1 after the division by w, which row 3 sets
    // to the distance in front of the camera.
    m(2, 2) = (_far + _near) / (_near - _far);
    m(2, 3) = 2 * _far * _near / (_near - _far);
    m(3, 2) = -1;
    m(3, 3) = 0;
    return m;
}

void Camera::Describe(Fields& f) {
    f("FieldOfView", _fieldOfView);
    f("NearClipPlane", _near);
    f("FarClipPlane", _far);
    f("Depth", _depth);
    f("BackgroundColor", _background);
}

void Camera::OnEnable() { RenderSystem::Current().Register(this); }
void Camera::OnDisable() { RenderSystem::Current().Unregister(this); }

ENGINE_REGISTER_COMPONENT(Camera);

}  // namespace engine
