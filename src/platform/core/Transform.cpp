/*
 * Turns local position, rotation and scale into world placement and back along the parent chain.
 * Setters store local values and call Touch, which forgets the cached matrices here and in the
 * descendants; LocalMatrix and LocalToWorld rebuild them on the next read. World setters convert
 * through the parent and end in the local ones. A link is held on both sides, as parent pointer
 * and child list, so SetParent changes the two together.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Scale acts first, then rotation, then translation. With 90 degrees and scale (2, 1) the linear
// part is about a=0, b=-1, c=2, d=0, so the local point (1, 0) lands at (0, 2) plus the
// translation.
Matrix2D Matrix2D::TRS(Vector3 p, float degrees, Vector3 s) {
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    Matrix2D m;
    m.a = cs * s.x;
    m.b = -sn * s.y;
    m.c = sn * s.x;
    m.d = cs * s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.sz = s.z;
    m.tz = p.z;
    return m;
}

Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    Matrix2D m;
    m.a = a * o.a + b * o.c;
    m.b = a * o.b + b * o.d;
    m.c = c * o.a + d * o.c;
    m.d = c * o.b + d * o.d;
    m.tx = a * o.tx + b * o.ty + tx;
    m.ty = c * o.tx + d * o.ty + ty;
    m.sz = sz * o.sz;
    m.tz = sz * o.tz + tz;
    return m;
}

Vector3 Matrix2D::Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz}; }

bool Matrix2D::IsInvertible() const { return std::fabs(a * d - b * c) >= 1e-12f && std::fabs(sz) >= 1e-12f; }

Matrix2D Matrix2D::Inverse() const {
    Matrix2D m;
    if (!IsInvertible()) return m;
    const float det = a * d - b * c;
    const float inv = 1.0f / det;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // Uses the linear part already inverted above. With scale 2 and tx 6, m.a is 0.5 and m.tx
    // becomes -3, so world x 10 goes back to 5 - 3 = 2.
    m.tx = -(m.a * tx + m.b * ty);
    m.ty = -(m.c * tx + m.d * ty);
    m.sz = 1.0f / sz;
    m.tz = -tz / sz;
    return m;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
}
void Transform::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
}

const Matrix2D& Transform::LocalMatrix() const {
    if (!_knowsLocalMatrix) {
        _localMatrix = Matrix2D::TRS(_localPosition, _localRotation, _localScale);
        _knowsLocalMatrix = true;
    }
    return _localMatrix;
}

Matrix2D Transform::LocalToWorld() const {
    if (!_knowsWorld) {
        // Asking the parent also fills the parent's cache, which keeps the rule ForgetWorld relies
        // on: a known world matrix implies known ones above it.
        _localToWorld = _parent ? _parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        _knowsWorld = true;
    }
    return _localToWorld;
}

Vector3 Transform::Position() const {
    if (!_parent) return _localPosition;
    return _parent->TransformPoint(_localPosition);
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

float Transform::Rotation() const {
    float r = _localRotation;
    for (const Transform* p = _parent; p; p = p->_parent) r += p->_localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(_parent ? worldDegrees - _parent->Rotation() : worldDegrees);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent) s = {s.x * p->_localScale.x, s.y * p->_localScale.y, s.z * p->_localScale.z};
    return s;
}

// Turns by the summed rotation alone, so the length stays and neither scale nor mirroring counts,
// unlike Right and Up.
Vector2 Transform::TransformDirection(Vector2 local) const {
    const float r = Rotation() * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

Vector2 Transform::Right() const { return LocalToWorld().ApplyVector({1, 0}).Normalized(); }
Vector2 Transform::Up() const { return LocalToWorld().ApplyVector({0, 1}).Normalized(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // IsChildOf follows the new parent's chain upwards; a hit on this transform would close a
    // loop, and the walks up the chain would not end.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // An object being destroyed goes with the subtree it was destroyed in.
    if (_gameObject->IsDestroying()) return;
    // Read before relinking, because these getters follow _parent.
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = _gameObject->ActiveInHierarchy();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives 3; under a scale near zero the world value
        // is kept, avoiding a division by zero.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y), divide(worldScale.z, parentScale.z)});
    }
    // Without worldPositionStays no setter has run, yet a cached world matrix still comes from the
    // old parent.
    Touch();
    SceneChanges::ShapeChanged();
    _gameObject->HierarchyChanged(wasActive);
    // One moved under an object being destroyed goes with it.
    if (_parent && _parent->gameObject().IsDestroying()) GameObject::Destroy(_gameObject);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    // Each step takes the first direct child of that name and does not backtrack: with two
    // children "A", of which the second alone holds "B", "A/B" yields null.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : node->_children) {
            if (child->gameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<Transform*>(node);
}

int Transform::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _gameObject->RootSiblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // Removed before counting, so the index refers to the remaining siblings: moving A to 1 in A,
    // B, C gives B, A, C.
    std::erase(siblings, this);
    const int count = static_cast<int>(siblings.size());
    if (index < 0 || index > count) index = count;
    siblings.insert(siblings.begin() + index, this);
    SceneChanges::ShapeChanged();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as its own child here; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
