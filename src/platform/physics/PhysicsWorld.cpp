/*
 * Owns the Box2D world and runs its fixed step: transforms go into the bodies, waiting joints are
 * made, Box2D steps, the new poses are written back, and only then are the buffered contacts
 * dispatched. Bodies, colliders and joints are listed here by plain pointers that the world does
 * not own. Settings are applied when a scene loads, its own values merged over those of the
 * project's file, and the ignored layer pairs end up in the matrix that the contact filter reads.
 * Queries ask Box2D directly and do not sync transforms first.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Fields.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactBuffer.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <cmath>

namespace engine {

PhysicsWorld* PhysicsWorld::_current = nullptr;

namespace {
constexpr float LongestRay = 1e6f;

// Counts all ancestors, with or without a rigidbody, so a root has depth 0 and an object always
// has a greater depth than anything above it.
int Depth(const Rigidbody2D* body) {
    int depth = 0;
    for (const Transform* t = body->transform().Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

// The range is tested first because shifting by a negative count is undefined. With mask 5 (binary
// 101), layer 2 matches and layer 1 does not.
bool InMask(unsigned mask, int layer) { return layer >= 0 && layer < Layers::Count && ((mask >> layer) & 1u); }

bool Accepts(const b2Fixture* fixture, unsigned mask, bool hitTriggers) {
    const Collider2D* c = ColliderOf(fixture);
    return c && InMask(mask, c->Layer()) && (hitTriggers || !fixture->IsSensor());
}

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, unsigned mask, bool hitTriggers) : _point(point), _mask(mask), _hitTriggers(hitTriggers) {}
    // Box2D reports fixtures whose bounding boxes overlap the query box, hence the exact point
    // test. Returning true continues the search and false ends it, so the first match wins, in
    // whatever order Box2D visits them.
    bool ReportFixture(b2Fixture* fixture) override {
        if (!Accepts(fixture, _mask, _hitTriggers) || !fixture->TestPoint(_point)) return true;
        found = ColliderOf(fixture);
        return false;
    }
    Collider2D* found = nullptr;

private:
    b2Vec2 _point;
    unsigned _mask;
    bool _hitTriggers;
};

class ClosestRay final : public b2RayCastCallback {
public:
    ClosestRay(unsigned mask, bool hitTriggers) : _mask(mask), _hitTriggers(hitTriggers) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(fixture, _mask, _hitTriggers)) return -1;  // look through it
        // Box2D shortens the ray to the returned fraction, so a later report can replace an
        // earlier one without a comparison: after hits at 0.8 and then 0.3, a fixture at 0.5 is no
        // longer reported.
        hit.collider = ColliderOf(fixture);
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        return fraction;  // keep only closer hits
    }
    RaycastHit2D hit;

private:
    unsigned _mask;
    bool _hitTriggers;
};

// The array's numbers as floats when it holds `count` of them, all in range.
std::optional<std::array<float, 3>> ReadFloats(const nlohmann::json& v, size_t count) {
    // The length must match exactly, so [0, -5, 0] is refused where two numbers are wanted. With
    // two numbers the third slot stays 0.
    if (!v.is_array() || v.size() != count) return std::nullopt;
    std::array<float, 3> out{};
    for (size_t i = 0; i < count; ++i) {
        const auto n = JsonNumberAs<float>(v[i]);
        if (!n) return std::nullopt;
        out[i] = *n;
    }
    return out;
}

// A missing key is normal and gives the fallback silently. A malformed value goes to `problem`,
// which may throw, or may return so that the fallback is used.
Vector2 ReadVector2(const nlohmann::json& j, const char* key, Vector2 fallback, const PhysicsWorld::SettingProblem& problem) {
    if (!j.contains(key)) return fallback;
    if (const auto v = ReadFloats(j[key], 2)) return {(*v)[0], (*v)[1]};
    problem(key, -1, "expected [x, y]");
    return fallback;
}

Vector3 ReadVector3(const nlohmann::json& j, const char* key, Vector3 fallback, const PhysicsWorld::SettingProblem& problem) {
    if (!j.contains(key)) return fallback;
    if (const auto v = ReadFloats(j[key], 3)) return {(*v)[0], (*v)[1], (*v)[2]};
    problem(key, -1, "expected [x, y, z]");
    return fallback;
}

// The JSON path of a setting within the physics settings: /key, or /key/pair.
std::string SettingPath(const std::string& key, int pair) { return "/" + key + (pair < 0 ? "" : "/" + std::to_string(pair)); }

int ReadIterations(const nlohmann::json& j, const char* key, int fallback, const PhysicsWorld::SettingProblem& problem) {
    if (!j.contains(key)) return fallback;
    // The number must be written as an integer: 8 is accepted, while 8.0 and 0 are both reported.
    if (const auto n = j[key].is_number_integer() ? JsonNumberAs<int>(j[key]) : std::nullopt; n && *n >= 1) return *n;
    problem(key, -1, "expected a whole number of at least 1");
    return fallback;
}
}  // namespace

// Layers decide which fixture pairs may touch; read when Box2D makes a pair.
class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    explicit Filter(const CollisionMatrix& matrix) : _matrix(matrix) {}
    // Takes the place of Box2D's default test, so the fixtures' category bits, mask bits and group
    // index have no say. Box2D does not ask again for an existing contact until a fixture is
    // refiltered, which is why IgnoreLayerCollision calls Refilter after changing the matrix.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return ca && cb && _matrix.Collides(ca->CachedLayer(), cb->CachedLayer());
    }

private:
    const CollisionMatrix& _matrix;
};

// Joints that Box2D removes along with a body.
class PhysicsWorld::Goodbyes final : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        // Box2D frees the joint right after this call; without Forget the component would later
        // destroy it a second time. Joints removed through DestroyJoint are not announced here.
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->Forget();
    }
    void SayGoodbye(b2Fixture*) override {}
};

PhysicsWorld::PhysicsWorld(Engine&)
    : _contacts(std::make_unique<ContactBuffer>()),
      _filter(std::make_unique<Filter>(_matrix)),
      _goodbyes(std::make_unique<Goodbyes>()),
      _world(std::make_unique<b2World>(b2Vec2(0, DefaultGravityY))) {
    // Box2D stores these three as plain pointers and owns none of them, so they must stay alive as
    // long as the world uses them.
    _world->SetContactListener(_contacts.get());
    _world->SetContactFilter(_filter.get());
    _world->SetDestructionListener(_goodbyes.get());
    // Discrete collision detection, as bodies have by default in the usual 2D engines: Box2D's
    // continuous pass against static shapes costs more than the whole rest of a ragdoll step.
    _world->SetContinuousPhysics(false);
    // A default body definition is static. With no fixtures the ground collides with nothing and
    // serves as the second body for joints that have no connected body.
    b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
    _current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // A newer world may already have taken over as the current one, and the end of an older world
    // must not unset it.
    if (_current == this) _current = nullptr;
}

Vector2 PhysicsWorld::Gravity() const { return FromB2(_world->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) {
    _world->SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so without waking them a resting body would
    // ignore the change until something disturbed it.
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::SetVelocityIterations(int iterations) { _velocityIterations = std::max(1, iterations); }
void PhysicsWorld::SetPositionIterations(int iterations) { _positionIterations = std::max(1, iterations); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!CollisionMatrix::Valid(layerA) || !CollisionMatrix::Valid(layerB)) {
        Log::Error("IgnoreLayerCollision: no layer " + std::to_string(CollisionMatrix::Valid(layerA) ? layerB : layerA));
        return;
    }
    // ApplySettings runs through every layer pair; this return spares the refiltering for those
    // that do not change.
    if (_matrix.IsIgnored(layerA, layerB) == ignore) return;
    _matrix.Ignore(layerA, layerB, ignore);
    for (Collider2D* c : _colliders)
        if (c->CachedLayer() == layerA || c->CachedLayer() == layerB)
            for (b2Fixture* f : c->Fixtures()) f->Refilter();
    // New pairs are looked for at the start of the next step only when Box2D was told so;
    // moving the (shapeless) ground body onto itself tells it.
    _ground->SetTransform(_ground->GetPosition(), _ground->GetAngle());
}

// A scene's own settings that cannot be read refuse the scene, as other scene errors do.
// The project's file was cleaned of what it could not read when it was loaded, so what
// remains wrong after the merge is the scene's.
void PhysicsWorld::SceneLoading(const nlohmann::json& settings) {
    // A copy, because the merge below must not alter the cached project settings that later scenes
    // start from.
    nlohmann::json physics = ProjectSettings();
    if (auto it = settings.find("physics"); it != settings.end()) {
        if (!it->is_object()) throw SceneError("/settings/physics: expected an object");
        // The scene's settings replace the project's, except that ignored layer pairs add up.
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            // Indexing a key that the project lacks adds a null, which is not an array, so the
            // scene's list is then simply assigned. If the project ignores [["A", "B"]] and the
            // scene [["C", "D"]], both pairs end up in the list.
            const bool pairs = entry.key() == "ignoreLayerCollisions" && entry->is_array() && physics[entry.key()].is_array();
            if (!pairs) {
                physics[entry.key()] = *entry;
                continue;
            }
            for (const auto& pair : *entry) physics[entry.key()].push_back(pair);
        }
    }
    ApplySettings(physics, [](const std::string& key, int pair, const std::string& what) {
        throw SceneError("/settings/physics" + SettingPath(key, pair) + ": " + what);
    });
}

// assets/settings/physics.json: the project's physics settings, which every scene starts from.
const nlohmann::json& PhysicsWorld::ProjectSettings() {
    static const nlohmann::json none = nlohmann::json::object();
    const auto file = Paths::Asset("settings/physics.json");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return none;
    // The function returns a reference into this map. A std::map does not move its elements, so
    // earlier references stay valid when another folder's settings are added.
    static std::map<std::string, nlohmann::json> loaded;  // by assets folder, read once
    auto [it, fresh] = loaded.try_emplace(file.string());
    if (fresh) {
        try {
            it->second = ReadJsonFile(file, "settings/physics.json");
            if (!it->second.is_object()) throw SceneError("settings/physics.json: /: expected an object");
        } catch (const SceneError& e) {
            Log::Error(e.what());
            // From here on the file counts as empty: the error is logged once, and scenes start
            // from the defaults.
            it->second = nlohmann::json::object();
        }
        DropUnreadable(it->second);
    }
    return it->second;
}

// Logs what the project's file holds that cannot be read and drops it, keeping the rest.
// Reading applies the file to this world; the scene's load applies its settings next.
void PhysicsWorld::DropUnreadable(nlohmann::json& project) {
    // Problems are only collected during the call, since erasing from the object while
    // ApplySettings iterates over it would invalidate its iterator.
    std::vector<std::string> keys;
    std::vector<size_t> pairs;
    ApplySettings(project, [&](const std::string& key, int pair, const std::string& what) {
        Log::Error("settings/physics.json: " + SettingPath(key, pair) + ": " + what);
        if (pair < 0) keys.push_back(key);
        else pairs.push_back(static_cast<size_t>(pair));
    });
    // Indices were collected in ascending order and are erased from the back. With bad pairs 1 and
    // 3, erasing 1 first would move the other to 2, and the wrong entry would go.
    for (auto i = pairs.rbegin(); i != pairs.rend(); ++i) project["ignoreLayerCollisions"].erase(*i);
    for (const auto& key : keys) project.erase(key);
}

// Writes each setting, using its default when the key is missing, so values from the previous
// scene do not linger. After a problem the callback decides: if it returns, reading goes on with
// the fallback, and if it throws, the rest is not applied.
void PhysicsWorld::ApplySettings(const nlohmann::json& physics, const SettingProblem& problem) {
    for (auto it = physics.begin(); it != physics.end(); ++it) {
        static const char* known[] = {"gravity", "gravity3D", "velocityIterations", "positionIterations", "ignoreLayerCollisions"};
        if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }))
            problem(it.key(), -1, "unknown setting");
    }
    SetGravity(ReadVector2(physics, "gravity", {0, DefaultGravityY}, problem));
    _gravity3D = ReadVector3(physics, "gravity3D", {0, DefaultGravityY, 0}, problem);
    _velocityIterations = ReadIterations(physics, "velocityIterations", DefaultVelocityIterations, problem);
    _positionIterations = ReadIterations(physics, "positionIterations", DefaultPositionIterations, problem);

    // Allows all pairs again before the listed ones are ignored. Starting b at a visits each
    // unordered pair once, including a layer with itself.
    for (int a = 0; a < Layers::Count; ++a)
        for (int b = a; b < Layers::Count; ++b) IgnoreLayerCollision(a, b, false);
    if (!physics.contains("ignoreLayerCollisions")) return;
    const auto& pairs = physics["ignoreLayerCollisions"];
    if (!pairs.is_array()) {
        problem("ignoreLayerCollisions", -1, "expected [[\"LayerA\", \"LayerB\"], ...]");
        return;
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& pair = pairs[i];
        // A malformed pair gets -1 for both layers and so shares the report below with names that
        // match no layer; one bad entry does not stop the others.
        const bool named = pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string();
        const int a = named ? Layers::NameToLayer(pair[0].get<std::string>()) : -1;
        const int b = named ? Layers::NameToLayer(pair[1].get<std::string>()) : -1;
        if (a < 0 || b < 0) {
            problem("ignoreLayerCollisions", static_cast<int>(i), "expected two layer names, got " + pair.dump());
            continue;
        }
        IgnoreLayerCollision(a, b, true);
    }
}

void PhysicsWorld::FixedStep() {
    const float dt = Time::FixedDeltaTime();
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    SyncFromTransforms();
    // Done before the solver runs, so a joint whose second body has appeared since the last step
    // already holds in this one.
    UpdateJoints();
    for (Rigidbody2D* body : _bodies) body->BeforeStep(dt);
    _stepping = true;
    _contacts->SetStepping(true);
    _world->Step(dt, _velocityIterations, _positionIterations);
    _contacts->SetStepping(false);
    _stepping = false;
    WriteBackPoses();
    // Held back until the step is over, because Box2D locks its world during Step and bodies or
    // fixtures cannot be created or destroyed from its callbacks.
    _contacts->Dispatch();
}

void PhysicsWorld::SyncFromTransforms() {
    // Index loops read the size anew each turn and so stay valid if a call adds to the list;
    // push_back could invalidate the iterators of a range-based loop.
    for (size_t i = 0; i < _bodies.size(); ++i)
        if (_bodies[i]->Simulated()) _bodies[i]->SyncFromTransform();
    for (size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->CheckPlacement();
}

void PhysicsWorld::WriteBackPoses() {
    // Parents first, so a child's local pose is taken against its parent's new pose.
    _byDepth.clear();
    for (Rigidbody2D* body : _bodies) _byDepth.emplace_back(Depth(body), body);
    // Stable, so bodies of equal depth stay in the order of _bodies: depths 2, 0, 1, 0 become 0,
    // 0, 1, 2, with the first 0 still in front.
    StableSort(_byDepth, _byDepthScratch, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, body] : _byDepth) body->AfterStep();
}

void PhysicsWorld::UpdateJoints() {
    for (size_t i = 0; i < _joints.size(); ++i) _joints[i]->Refresh();
}

// Adding does not look for duplicates. Each Remove erases every entry equal to its argument, keeps
// the order of the rest and does nothing when there is no such entry.
void PhysicsWorld::AddBody(Rigidbody2D* body) { _bodies.push_back(body); }
void PhysicsWorld::RemoveBody(Rigidbody2D* body) { std::erase(_bodies, body); }
void PhysicsWorld::AddCollider(Collider2D* collider) { _colliders.push_back(collider); }
void PhysicsWorld::RemoveCollider(Collider2D* collider) { std::erase(_colliders, collider); }
void PhysicsWorld::AddJoint(Joint2D* joint) { _joints.push_back(joint); }
void PhysicsWorld::RemoveJoint(Joint2D* joint) { std::erase(_joints, joint); }

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, unsigned layerMask, bool hitTriggers) const {
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // The box, 0.0002 units wide, only gathers candidates; PointQuery then tests the exact point.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    PointQuery query(p, layerMask, hitTriggers);
    _world->QueryAABB(&query, box);
    return query.found;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask, bool hitTriggers) const {
    RaycastHit2D hit;
    const Vector2 dir = direction.Normalized();
    // Box2D's ray does not report a solid shape that it starts inside, so the origin is tested
    // separately, before the direction and length are even looked at.
    if (Collider2D* inside = OverlapPoint(origin, layerMask, hitTriggers)) {
        hit.collider = inside;
        hit.rigidbody = inside->AttachedRigidbody();
        hit.point = origin;
        hit.normal = -dir;
        return hit;
    }
    // The default distance is infinity, which would give no usable end point, so the ray is cut at
    // LongestRay. NaN becomes 0 and, like a negative distance, ends as a miss on the next line.
    const float length = std::min(std::isnan(distance) ? 0.0f : distance, LongestRay);
    if (dir.SqrMagnitude() == 0 || !(length > 0)) return hit;
    ClosestRay ray(layerMask, hitTriggers);
    _world->RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
    hit = ray.hit;
    if (hit.collider) {
        hit.rigidbody = hit.collider->AttachedRigidbody();
        // The fraction refers to the cut length, not to the distance asked for: 0.25 of a 20-unit
        // ray gives 5.
        hit.distance = hit.fraction * length;
    }
    return hit;
}

// After the platform event pump (0); physics steps before later subsystems' fixed steps.
ENGINE_REGISTER_SUBSYSTEM(PhysicsWorld, 100);

}  // namespace engine
