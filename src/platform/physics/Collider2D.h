#pragma once

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class ColliderPieces;
class PhysicsWorld;
class Rigidbody2D;

// Base of the collider components: one logical collider made of one or more Box2D
// fixtures (a capsule or a concave polygon has several, yet begins and ends contacts as
// one). It attaches to the nearest Rigidbody2D on its object or a parent; without one it
// stands still on its own static body. Tag and layer are its object's; the layer decides,
// through the collision matrix, what it touches. A trigger reports enter and exit instead
// of solid contacts (two triggers report to each other too). Events reach every component
// of the collider's object and, for a collider on a child, of its body's object, enabled
// or not (see ContactBuffer). Shapes follow the object's scale, so a mirrored object (negative x
// scale, also through a parent) mirrors its colliders.
//
// Scene fields: "offset" ([x, y], in the object's space), "isTrigger" (false),
// "friction" (0.4), "bounciness" (0), "enabled" (true).
class Collider2D : public Component {
public:
    bool IsEngineComponent() const override { return true; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    Rigidbody2D* AttachedRigidbody() const { return _rigidbody; }
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    int Layer() const;

    // Touching now (solid contact or trigger overlap), as of the last step.
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(unsigned layerMask = Layers::AllLayers) const;
    bool OverlapPoint(Vector2 worldPoint) const;

    void Describe(Fields& fields) override;

    // Engine side.
    // The Rigidbody2D this collider belongs to: the nearest one on its object or a parent.
    Rigidbody2D* NearestBody() const;
    // Attaches to the nearest body (or its own static one) and builds the fixtures.
    void Attach();
    void Detach();
    // Rebuilds the fixtures when the shape's place in its body changed; true if rebuilt.
    bool RefreshPlacement();
    // Per step: follows a moved static collider, a moved child collider and a layer change.
    void CheckPlacement();
    const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }
    // Area of the solid fixtures, each weighted by its share of the body's density.
    float WeightedArea() const;
    void SetDensity(float densityPerWeight);
    int CachedLayer() const { return _layer; }

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The collider's shapes, in its object's space (offset applied by the collider).
    virtual void BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const = 0;
    // Call after a change of the shape's own fields.
    void ShapeChanged();

private:
    b2Body* Body() const;
    Matrix2D PlacementInBody() const;
    void CreateFixtures();
    void DestroyFixtures();
    void Rebuild();

    Vector2 _offset;
    bool _isTrigger = false;
    float _friction = 0.4f;
    float _bounciness = 0;

    PhysicsWorld* _world = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _staticBody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    std::vector<float> _weights;  // density share of each fixture
    Matrix2D _placement;          // collider space -> body space, as built
    uint64_t _stamp = 0;          // own static body: whole chain; else the chain below the body
    int _layer = 0;
    bool _registered = false;
};

}  // namespace engine
