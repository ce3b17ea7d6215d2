/*
 * Keeps an object's transform and its Box2D body in agreement, whichever of them moved. A stamp of
 * the transform chain shows whether game code has moved the object since the last sync:
 * SyncFromTransform then pushes the pose into the body, and WriteTransform carries the body's pose
 * back and renews the stamp. Around each step, BeforeStep turns pending moves into velocities and
 * AfterStep writes the result back. Settings live in fields, so they outlast the body and are
 * applied again by CreateBody, while velocities exist only with a body.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactQueries.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldPose.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace engine {

namespace {
// Floor that keeps the mass positive, since Box2D divides by it. SetMass(0) stores 0.0001 kg,
// whereas a described mass of 0 is refused.
constexpr float MinimumMass = 1e-4f;

b2BodyType BodyTypeToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    if (!_body) return;
    _body->SetType(BodyTypeToB2(type));
    // SetType recomputes the mass from the shape densities, which would lose the mass set directly
    // on a body without solid area.
    RefreshMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    if (!_body) return;
    if (simulated) {
        // Pushed in before the body is enabled, so that its first contacts are found at the
        // current pose and not at an older one.
        SyncFromTransform();
        // Box2D keeps a joint's impulses while its body is out of the simulation and would
        // warm-start the first step back with them: the push of a pose held long before.
        MarkJointsForRebuild();
    }
    _body->SetEnabled(simulated);
    if (simulated) _world->UpdateJoints();
}

Vector2 Rigidbody2D::Position() const {
    if (!_body) return transform().Position();
    // Syncing first makes a read right after a transform change return the new pose. This is why
    // the sync is const and its stamp mutable.
    SyncFromTransform();
    return FromB2(_body->GetPosition());
}

float Rigidbody2D::Rotation() const {
    if (!_body) return WorldTurn::Of(transform()).angle;
    SyncFromTransform();
    return _body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!_body) {
        WritePose(transform(), position, WorldTurn::Of(transform()).angle);
        return;
    }
    // Without this sync, a rotation just given to the transform would be overwritten by the body's
    // old angle when WriteTransform stores both.
    SyncFromTransform();
    _body->SetTransform(ToB2(position), _body->GetAngle());
    _body->SetAwake(true);
    WriteTransform();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!_body) {
        WritePose(transform(), WorldPose::Of(transform()).position, degrees);
        return;
    }
    SyncFromTransform();
    _body->SetTransform(_body->GetPosition(), degrees * Mathf::Deg2Rad);
    _body->SetAwake(true);
    WriteTransform();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // With no simulated body there is no step to carry the move, so it becomes a teleport.
    // Otherwise the target waits for BeforeStep, and the last call before the step wins.
    if (!_body || !_simulated) return SetPosition(position);
    _movePending = true;
    _moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!_body || !_simulated) return SetRotation(degrees);
    _rotatePending = true;
    _rotateTarget = degrees;
}

Vector2 Rigidbody2D::Velocity() const { return _body ? FromB2(_body->GetLinearVelocity()) : Vector2{}; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_body) _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const { return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (_body) _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::Mass() const { return _mass; }

void Rigidbody2D::SetMass(float mass) {
    _mass = std::max(mass, MinimumMass);
    RefreshMass();
}

float Rigidbody2D::Inertia() const {
    if (!_body) return 0;
    const b2Vec2 c = _body->GetLocalCenter();
    // Box2D gives the inertia about the body origin, so the parallel axis term is taken off. With
    // 2 kg, a centre 0.5 m from the origin and 0.8 kg·m² there, the result is 0.8 - 2 * 0.25 =
    // 0.3. The clamp catches rounding below zero.
    return std::max(0.0f, _body->GetInertia() - _body->GetMass() * b2Dot(c, c));
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (!_body) return transform().Position();
    SyncFromTransform();
    return FromB2(_body->GetWorldCenter());
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_body) _body->SetFixedRotation(freeze);  // recomputes the mass from the densities we set
}

// StartAwake and StartAsleep differ only in CreateBody. On a live body both merely allow sleep,
// while NeverSleep also wakes it.
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    if (_body) _body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::Sleep() {
    if (_body) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!_body || !_simulated) return;
    // Both act at the centre of mass, so they add no spin, and true wakes a sleeping body. On a 2
    // kg body an impulse of 6 adds 3 m/s at once; a force of 6 adds 0.05 m/s over a 1/60 s step.
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else _body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body || !_simulated) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyAngularImpulse(torque, true);
    else _body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsTouching(const Collider2D* collider) const {
    if (!collider) return false;
    return AnyTouching(_body, nullptr, [collider](Collider2D* c) { return c == collider; });
}

bool Rigidbody2D::IsTouchingLayers(unsigned layerMask) const {
    // Bit n of the mask stands for layer n: a mask of 5 accepts layers 0 and 2.
    return AnyTouching(_body, nullptr, [layerMask](Collider2D* c) { return (layerMask >> c->Layer()) & 1u; });
}

void Rigidbody2D::Describe(Fields& f) {
    f("bodyType", _bodyType)("simulated", _simulated)("mass", _mass)("gravityScale", _gravityScale);
    f("freezeRotation", _freezeRotation)("sleepMode", _sleepMode);
    // Written as a negated comparison so that NaN fails too.
    if (!(_mass >= MinimumMass)) f.Fail("mass: expected a mass above 0");
}

// The order matters: colliders need the body to attach to, the mass needs the attached colliders,
// and joints come last, once the body is complete. Colliders whose nearest body is another one are
// left alone.
void Rigidbody2D::OnEnable() {
    _world = PhysicsWorld::Current();
    _leaving = false;
    CreateBody();
    _world->AddBody(this);
    for (Collider2D* c : GetComponentsInChildren<Collider2D>())
        if (c->IsActiveAndEnabled() && c->NearestBody() == this) c->Attach();
    RefreshMass();
    _world->UpdateJoints();
}

void Rigidbody2D::OnDisable() {
    // Makes AcceptsColliders false before the colliders look for a new place. The list is copied
    // because DestroyBody detaches them all.
    _leaving = true;
    const std::vector<Collider2D*> colliders = _colliders;
    DestroyBody();
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled() && !c->gameObject().IsDestroying()) c->Attach();
}

void Rigidbody2D::CreateBody() {
    const WorldPose pose = WorldPose::Of(transform());
    b2BodyDef def;
    def.type = BodyTypeToB2(_bodyType);
    def.position = ToB2(pose.position);
    def.angle = pose.angle * Mathf::Deg2Rad;
    def.gravityScale = _gravityScale;
    def.fixedRotation = _freezeRotation;
    def.allowSleep = _sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = _sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.enabled = _simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = _world->World().CreateBody(&def);
    // Records the pose the body was made with, so the first sync does not take it for a move.
    _stamp = ChainStamp(transform());
    _mirrored = pose.mirrored;
}

void Rigidbody2D::DestroyBody() {
    if (!_body) return;
    // Colliders detach while the body still exists. The loop runs over a copy, since
    // DetachCollider erases from the member list.
    for (Collider2D* c : std::vector<Collider2D*>(_colliders)) c->Detach();
    _world->World().DestroyBody(_body);  // its joints go with it and are told so
    _body = nullptr;
    _world->RemoveBody(this);
    _movePending = _rotatePending = _moveVelocityLive = false;
}

void Rigidbody2D::AttachCollider(Collider2D* collider) {
    // A collider listed twice would have its area counted twice in RefreshMass.
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end()) _colliders.push_back(collider);
}

void Rigidbody2D::DetachCollider(Collider2D* collider) { std::erase(_colliders, collider); }

// Gives all colliders one density, so each takes a share of the mass by area: 6 kg over areas 1
// and 2 gives density 2, hence 2 kg and 4 kg. Box2D does not update the body when a density
// changes, so ResetMassData must follow.
void Rigidbody2D::RefreshMass() {
    if (!_body) return;
    float area = 0;
    for (Collider2D* c : _colliders) area += c->WeightedArea();
    const float density = area > 0 ? _mass / area : 0.0f;
    for (Collider2D* c : _colliders) c->SetDensity(density);
    _body->ResetMassData();
    if (area <= 0 && _body->GetType() == b2_dynamicBody) {
        // With no area to carry it, the mass sits at the body origin with zero inertia: forces
        // move the body, but torques do not turn it.
        b2MassData mass{_mass, b2Vec2_zero, 0};
        _body->SetMassData(&mass);
    }
}

bool Rigidbody2D::SyncFromTransform() const {
    if (!_body) return false;
    const uint64_t stamp = ChainStamp(transform());
    if (stamp == _stamp) return false;
    _stamp = stamp;
    const WorldPose pose = WorldPose::Of(transform());
    _body->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
    _body->SetAwake(true);  // a moved body must not sleep through its new contacts
    const bool mirrorChanged = pose.mirrored != _mirrored;
    _mirrored = pose.mirrored;
    // The body holds only a position and an angle, so a change of mirroring has to reach the
    // shapes themselves. Joints hold anchors in body space and are remade when it flips.
    for (Collider2D* c : _colliders) c->RefreshPlacement();
    if (mirrorChanged) MarkJointsForRebuild();
    return true;
}

void Rigidbody2D::MarkJointsForRebuild() const {
    // The loop reads edge->next after the call, so MarkForRebuild must not destroy the joint here.
    for (b2JointEdge* edge = _body->GetJointList(); edge; edge = edge->next)
        if (auto* joint = reinterpret_cast<Joint2D*>(edge->joint->GetUserData().pointer)) joint->MarkForRebuild();
}

void Rigidbody2D::BeforeStep(float dt) {
    if (!_body) return;
    // Undone before the velocity is saved again below; otherwise a move on every step would save
    // the previous move's velocity as the body's own.
    if (_moveVelocityLive) {
        _body->SetLinearVelocity(ToB2(_velocityBeforeMove));
        _body->SetAngularVelocity(_angularVelocityBeforeMove);
        _moveVelocityLive = false;
    }
    if (!_movePending && !_rotatePending) return;
    _velocityBeforeMove = FromB2(_body->GetLinearVelocity());
    _angularVelocityBeforeMove = _body->GetAngularVelocity();
    _moveVelocityLive = true;
    // The velocity that covers the gap in exactly one step: from x = 1 to 1.5 in 1/60 s is 30 m/s.
    // Angles are not wrapped, so from 350 degrees a target of 370 turns 20 forward, but a target
    // of 10 turns 340 back. dt must not be zero.
    if (_movePending) _body->SetLinearVelocity(ToB2((_moveTarget - FromB2(_body->GetPosition())) / dt));
    if (_rotatePending) _body->SetAngularVelocity((_rotateTarget * Mathf::Deg2Rad - _body->GetAngle()) / dt);
    _movePending = _rotatePending = false;
}

void Rigidbody2D::AfterStep() {
    if (!_body || !_body->IsEnabled()) return;
    // A dynamic body gets its earlier velocity back at once, dropping whatever the step did to it.
    // Other types keep the move's velocity until the next BeforeStep, so reads between steps still
    // show the motion.
    if (_moveVelocityLive && _body->GetType() == b2_dynamicBody) {
        _body->SetLinearVelocity(ToB2(_velocityBeforeMove));
        _body->SetAngularVelocity(_angularVelocityBeforeMove);
        _moveVelocityLive = false;
    }
    if (_body->GetType() != b2_staticBody && _body->IsAwake()) WriteTransform();
}

void Rigidbody2D::WriteTransform() {
    WritePose(transform(), FromB2(_body->GetPosition()), _body->GetAngle() * Mathf::Rad2Deg);
    // Must follow the write, or the next sync would take the body's own motion for a move by game
    // code.
    _stamp = ChainStamp(transform());
}

// A value that is not one of the names, or not a string at all, fails and leaves v as it was.
void FieldCodec<RigidbodyType2D>::Read(const nlohmann::json& j, RigidbodyType2D& v, Fields& f) {
    if (j == "Dynamic") v = RigidbodyType2D::Dynamic;
    else if (j == "Kinematic") v = RigidbodyType2D::Kinematic;
    else if (j == "Static") v = RigidbodyType2D::Static;
    else f.Fail("expected \"Dynamic\", \"Kinematic\" or \"Static\"");
}

void FieldCodec<RigidbodySleepMode2D>::Read(const nlohmann::json& j, RigidbodySleepMode2D& v, Fields& f) {
    if (j == "NeverSleep") v = RigidbodySleepMode2D::NeverSleep;
    else if (j == "StartAwake") v = RigidbodySleepMode2D::StartAwake;
    else if (j == "StartAsleep") v = RigidbodySleepMode2D::StartAsleep;
    else f.Fail("expected \"NeverSleep\", \"StartAwake\" or \"StartAsleep\"");
}

ENGINE_REGISTER_COMPONENT(Rigidbody2D);

}  // namespace engine
