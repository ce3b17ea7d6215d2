/*
 * Builds small physics scenes for tests and logs the contact callbacks they produce. A test first
 * creates the world, whose constructor sets the time step and gravity, then makes boxes and balls
 * from a BodySpec and steps the world. A recorder added to one of those objects keeps its
 * callbacks in arrival order, so a test can check their number, order and partner after the step.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/World.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::test {

// Records the physics callbacks its object receives, with whether the world was still
// stepping at the time.
class ContactRecorder final : public Component {
public:
    // For trigger events `collision` is left default-constructed, so only `other` tells who was
    // met.
    struct Entry {
        bool begin;
        bool trigger;
        Collider2D* other;
        Collision2D collision;
        bool duringStep;
    };

    std::vector<Entry> entries;
    int inside = 0;         // triggers entered and not exited
    int lowestInside = 0;   // lowest `inside` seen after the first enter
    bool sawEnter = false;

    int Count(bool begin, bool trigger) const {
        int n = 0;
        for (const auto& e : entries) n += e.begin == begin && e.trigger == trigger;
        return n;
    }
    // Searches from the newest entry back and returns null if none matches. The pointer goes into
    // `entries`, so the next recorded callback may invalidate it.
    const Entry* Last(bool begin, bool trigger) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->begin == begin && it->trigger == trigger) return &*it;
        return nullptr;
    }

    void OnCollisionEnter2D(const Collision2D& c) override { Record(true, false, c.collider, c); }
    void OnCollisionExit2D(const Collision2D& c) override { Record(false, false, c.collider, c); }
    void OnTriggerEnter2D(Collider2D* other) override {
        Record(true, true, other, {});
        ++inside;
        // The first enter sets the low mark to 1, so the starting 0 doesn't count. Enter, enter,
        // exit gives 1, 2, 1 and a low of 1; enter, exit, enter gives a low of 0.
        if (!sawEnter) lowestInside = inside;
        sawEnter = true;
    }
    void OnTriggerExit2D(Collider2D* other) override {
        Record(false, true, other, {});
        --inside;
        lowestInside = std::min(lowestInside, inside);
    }

private:
    void Record(bool begin, bool trigger, Collider2D* other, const Collision2D& c) {
        entries.push_back({begin, trigger, other, c, PhysicsWorld::Current()->Stepping()});
    }
};

// A headless engine whose frames are single 1/60 s physics steps, with the given gravity.
class PhysicsWorldTest : public World {
public:
    explicit PhysicsWorldTest(Vector2 gravity = {0, 0}) {
        Time::SetFixedDeltaTime(FrameTime);
        Physics2D::SetGravity(gravity);
    }
};

// Only `layer` and `body` are applied by MakeObject; `trigger` takes effect in MakeBox and
// MakeBall, which own the collider.
struct BodySpec {
    std::optional<RigidbodyType2D> body;  // none: a collider without a body (static)
    const char* layer = "Default";
    bool trigger = false;
};

inline GameObject* MakeObject(const std::string& name, Vector2 position, BodySpec spec) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(Layers::NameToLayer(spec.layer));
    o->transform().SetLocalPosition({position.x, position.y, 0});
    // The body goes on before the callers add a collider, so the shape finds its body already
    // there.
    if (spec.body) o->AddComponent<Rigidbody2D>()->SetBodyType(*spec.body);
    return o;
}

inline GameObject* MakeBox(const std::string& name, Vector2 position, Vector2 size, BodySpec spec = {}) {
    GameObject* o = MakeObject(name, position, spec);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(spec.trigger);
    return o;
}

inline GameObject* MakeBall(const std::string& name, Vector2 position, float radius, BodySpec spec = {}) {
    GameObject* o = MakeObject(name, position, spec);
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(spec.trigger);
    return o;
}

inline Rigidbody2D* BodyOf(GameObject* o) { return o->GetComponent<Rigidbody2D>(); }

}  // namespace engine::test
