/*
 * Builds a collider's Box2D fixtures and keeps them on the right body. OnEnable leads to Attach,
 * which picks a Rigidbody2D or creates a static body; CreateFixtures then asks the subclass for
 * pieces through BuildPieces and stores the collider's address in each fixture. Shape, offset and
 * trigger changes go through Rebuild, while friction and bounciness are written to the live
 * fixtures. CheckPlacement compares a transform stamp before doing the costlier matrix comparison.
 * _fixtures and _weights run in parallel by index, and both are emptied before the body is let go.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/ColliderPieces.h"
#include "platform/physics/ContactBuffer.h"
#include "platform/physics/ContactQueries.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WorldPose.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace engine {

namespace {
// The tolerance absorbs rounding in a recomputed matrix: a tx that differs by 1e-6 counts as equal
// and causes no rebuild.
bool SameMatrix(const Matrix2D& m, const Matrix2D& n) {
    constexpr float Epsilon = 1e-5f;
    return std::fabs(m.a - n.a) < Epsilon && std::fabs(m.b - n.b) < Epsilon && std::fabs(m.c - n.c) < Epsilon &&
           std::fabs(m.d - n.d) < Epsilon && std::fabs(m.tx - n.tx) < Epsilon && std::fabs(m.ty - n.ty) < Epsilon;
}

}  // namespace

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    _friction = friction;
    for (b2Fixture* f : _fixtures) f->SetFriction(friction);
    // Box2D stores the mixed friction in a contact when the contact is created, so existing
    // contacts must be reset to pick up the new value.
    if (b2Body* body = Body())
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->contact->ResetFriction();
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    for (b2Fixture* f : _fixtures) f->SetRestitution(bounciness);
    if (b2Body* body = Body())
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->contact->ResetRestitution();
}

const std::string& Collider2D::Tag() const { return gameObject().Tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
int Collider2D::Layer() const { return gameObject().Layer(); }

bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!other) return false;
    return AnyTouching(Body(), this, [other](Collider2D* c) { return c == other; });
}

bool Collider2D::IsTouchingLayers(unsigned layerMask) const {
    // Bit n of the mask stands for layer n: a mask of 4 (binary 100) matches layer 2 alone.
    return AnyTouching(Body(), this, [layerMask](Collider2D* c) { return (layerMask >> c->Layer()) & 1u; });
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

void Collider2D::Describe(Fields& f) {
    bool enabled = Enabled();
    f("offset", _offset)("isTrigger", _isTrigger)("friction", _friction)("bounciness", _bounciness)("enabled", enabled);
    if (!enabled) SetEnabled(false);
}

void Collider2D::OnEnable() {
    _world = PhysicsWorld::Current();
    _layer = gameObject().Layer();
    _world->AddCollider(this);
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
    if (_world) _world->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    if (_world) _world->Contacts().DispatchInvolving(this);
}

Rigidbody2D* Collider2D::NearestBody() const {
    // The walk starts at the collider's own object, so a body there wins over one on a parent. A
    // body that does not accept colliders is passed over and the walk goes on upward.
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (const auto& component : t->gameObject().Components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get()); body && body->AcceptsColliders()) return body;
    return nullptr;
}

b2Body* Collider2D::Body() const { return _rigidbody ? _rigidbody->Body() : _staticBody; }

void Collider2D::Attach() {
    Detach();
    if (!_world || !IsActiveAndEnabled() || gameObject().IsDestroying()) return;
    if (Rigidbody2D* body = NearestBody()) {
        if (!body->Body()) return;  // its OnEnable comes later in this pass and adopts us
        _rigidbody = body;
        body->AttachCollider(this);
        _stamp = ChainStamp(transform(), &body->transform());
    } else {
        const WorldPose pose = WorldPose::Of(transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle * Mathf::Deg2Rad;
        _staticBody = _world->World().CreateBody(&def);
        _stamp = ChainStamp(transform());
    }
    CreateFixtures();
    // Fixtures are created with zero density, so the body has to work out its mass again once they
    // exist.
    if (_rigidbody) _rigidbody->RefreshMass();
}

void Collider2D::Detach() {
    // Must come first: Body() depends on _rigidbody, and Box2D reports ended contacts while
    // fixtures are destroyed, when ContactBuffer still reads AttachedRigidbody() for its events.
    DestroyFixtures();
    if (_rigidbody) {
        Rigidbody2D* body = _rigidbody;
        _rigidbody = nullptr;
        body->DetachCollider(this);
        body->RefreshMass();
    }
    if (_staticBody) {
        _world->World().DestroyBody(_staticBody);
        _staticBody = nullptr;
    }
}

Matrix2D Collider2D::PlacementInBody() const {
    const Transform& bodyTransform = _rigidbody ? _rigidbody->transform() : transform();
    const WorldPose pose = WorldPose::Of(bodyTransform);
    const Matrix2D world = &bodyTransform == &transform() ? pose.matrix : transform().LocalToWorld();
    // Box2D bodies carry no scale, so scale has to reach the shapes through this matrix. With an
    // unrotated, unscaled body at (10, 0) and its child at (12, 0), tx comes out as 2.
    return pose.Frame().Inverse() * world;
}

void Collider2D::CreateFixtures() {
    b2Body* body = Body();
    if (!body) return;
    _placement = PlacementInBody();
    thread_local ColliderPieces pieces;  // kept for its capacity
    pieces.Clear();
    BuildPieces(_placement, pieces);
    for (const auto& piece : pieces.Pieces()) {
        b2FixtureDef def;
        def.shape = piece.isCircle ? static_cast<const b2Shape*>(&piece.circle) : &piece.polygon;
        def.friction = _friction;
        def.restitution = _bounciness;
        def.isSensor = _isTrigger;
        def.density = 0;  // set by the body's mass
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        // Box2D clones the shape here, so the shared pieces buffer can be reused for the next
        // collider.
        _fixtures.push_back(body->CreateFixture(&def));
        _weights.push_back(piece.weight);
    }
}

void Collider2D::DestroyFixtures() {
    b2Body* body = Body();
    // Needs Body() to still return the fixtures' owner. A null body does no harm with an empty
    // list, since the loop never runs.
    for (b2Fixture* f : _fixtures) body->DestroyFixture(f);
    _fixtures.clear();
    _weights.clear();
}

void Collider2D::Rebuild() {
    // Without a body the new values just stay in the fields, and the next Attach builds from them.
    if (!Body()) return;
    DestroyFixtures();
    CreateFixtures();
    if (_rigidbody) _rigidbody->RefreshMass();
}

void Collider2D::ShapeChanged() { Rebuild(); }

bool Collider2D::RefreshPlacement() {
    if (!Body() || SameMatrix(PlacementInBody(), _placement)) return false;
    Rebuild();
    return true;
}

void Collider2D::CheckPlacement() {
    if (const int layer = gameObject().Layer(); layer != _layer) {
        _layer = layer;
        // Existing contacts keep their earlier filter result until Box2D is told to check them
        // again.
        for (b2Fixture* f : _fixtures) f->Refilter();
    }
    if (_staticBody) {
        const uint64_t stamp = ChainStamp(transform());
        if (stamp == _stamp) return;
        _stamp = stamp;
        const WorldPose pose = WorldPose::Of(transform());
        // The body takes up position and angle, so a plain move or turn keeps the fixtures;
        // RefreshPlacement rebuilds them only when the remaining matrix, such as its scale,
        // differs.
        _staticBody->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
        RefreshPlacement();
    } else if (_rigidbody && &_rigidbody->gameObject() != &gameObject()) {
        // This stamp covers the chain below the body, so the body's own motion does not get past
        // the next check.
        const uint64_t stamp = ChainStamp(transform(), &_rigidbody->transform());
        if (stamp == _stamp) return;
        _stamp = stamp;
        RefreshPlacement();
    }
}

float Collider2D::WeightedArea() const {
    float area = 0;
    for (size_t i = 0; i < _fixtures.size(); ++i) {
        if (_fixtures[i]->IsSensor()) continue;
        b2MassData mass;
        // With a density of 1 the computed mass equals the area: a 1 by 2 box of weight 0.5 adds 1
        // to the sum.
        _fixtures[i]->GetShape()->ComputeMass(&mass, 1.0f);
        area += mass.mass * _weights[i];
    }
    return area;
}

void Collider2D::SetDensity(float densityPerWeight) {
    // Box2D does not update the body's mass when a fixture's density changes; the caller has to
    // trigger that. Sensors get zero so that they add no mass.
    for (size_t i = 0; i < _fixtures.size(); ++i)
        _fixtures[i]->SetDensity(_fixtures[i]->IsSensor() ? 0.0f : densityPerWeight * _weights[i]);
}

}  // namespace engine
