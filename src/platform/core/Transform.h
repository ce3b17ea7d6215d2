#pragma once

#include "platform/core/Math.h"
#include "platform/core/SceneChanges.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Affine map of a transform chain: 2D linear part, translation, and depth.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + b*y + tx ; y' = c*x + d*y + ty
    float tx = 0, ty = 0;
    float sz = 1, tz = 0;              // z' = sz*z + tz

    static Matrix2D TRS(Vector3 position, float degrees, Vector3 scale);
    Matrix2D operator*(const Matrix2D& o) const;
    Vector3 Apply(Vector3 p) const;
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    // False for a map that squashes the plane (a scale of zero): it has no inverse, and
    // Inverse() then returns the identity.
    bool IsInvertible() const;
    Matrix2D Inverse() const;
};

// Place of a game object in its parent: position, rotation about z in degrees and
// scale. World rotation is the sum of the chain's rotations (scale does not bend it);
// world points go through the full matrices, so a mirrored parent mirrors its children.
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}

    GameObject& gameObject() const { return *_gameObject; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;
    // Right and up axes in world space, after rotation and mirroring.
    Vector2 Right() const;
    Vector2 Up() const;

    Matrix2D LocalToWorld() const;
    // The matrix of this transform's own position, rotation and scale, kept between changes.
    const Matrix2D& LocalMatrix() const;
    Matrix2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }
    Vector2 TransformDirection(Vector2 local) const;

    Transform* Parent() const { return _parent; }
    // Keeps the world position, rotation and (as far as it can) scale unless told otherwise.
    // An object being destroyed stays where it is; one moved under an object being
    // destroyed is destroyed with it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    // A child by name; "A/B" walks down by names. Inactive children are found too.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // negative or past the end: last
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;

    // Bumped by every change of this transform (not of its parents).
    unsigned Version() const { return _version; }
    // From now on this transform's changes count in SceneChanges::Any(): something worked
    // out from the scene (the UI layout) reads it.
    void CountChanges() { _countsChanges = true; }

private:
    friend class GameObject;
    friend class Engine;
    void Touch() {
        ++_version;
        _knowsLocalMatrix = false;
        ForgetWorld();
        if (_countsChanges) SceneChanges::Changed();
    }

    // A transform knows its world matrix only while its parents know theirs, so the walk
    // down stops at the first that has forgotten.
    void ForgetWorld() {
        if (!_knowsWorld) return;
        _knowsWorld = false;
        for (Transform* child : _children) child->ForgetWorld();
    }

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{};
    float _localRotation = 0;
    Vector3 _localScale{1, 1, 1};
    unsigned _version = 0;
    bool _countsChanges = false;
    mutable bool _knowsLocalMatrix = false;
    mutable bool _knowsWorld = false;
    mutable Matrix2D _localToWorld;
    mutable Matrix2D _localMatrix;
};

}  // namespace engine
