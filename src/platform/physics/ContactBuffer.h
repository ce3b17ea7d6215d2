#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
struct Collision2D;

// Turns Box2D's per-fixture contact callbacks into per-collider events and delivers them
// after the step. A pair of colliders begins when its first fixture pair touches and ends
// when its last one stops, so compound colliders report once. Begin events carry the
// bodies' velocities and the contact points and normal from that moment.
//
// Ends that happen outside a step (a body switched off, a collider disabled or rebuilt)
// are delivered after the next step's own events, so counters kept by receivers never
// pass through zero when a body hands over to another; when the same pair begins again in
// that step, the end and the new begin cancel (the pair never stopped touching).
//
// Each event goes to every component (enabled or not) of each collider's object and, when
// the collider sits on a child, of its rigidbody's object; objects being destroyed get
// nothing. A collider that is destroyed has its held events delivered before it goes.
class ContactBuffer final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void SetStepping(bool stepping) { _stepping = stepping; }
    // Delivers the step's events, then the ends held from before it.
    void Dispatch();
    // Delivers now every held event of a collider that is going away.
    void DispatchInvolving(const Collider2D* collider);

private:
    struct PairKey {
        const Collider2D* a;
        const Collider2D* b;
        bool operator==(const PairKey&) const = default;
    };
    struct Touching {
        PairKey key;
        int fixturePairs;
    };
    struct Event {
        bool begin = true;
        bool trigger = false;
        bool cancelled = false;
        PairKey key{};
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        Vector2 velocityA, velocityB;
        Vector2 normal;  // from a toward b
        std::array<Vector2, 2> points{};
        int pointCount = 0;
    };

    static PairKey KeyOf(const Collider2D* a, const Collider2D* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
    std::vector<Touching>::iterator FindTouching(const PairKey& key);
    Event MakeEvent(b2Contact* contact, bool begin) const;
    void Deliver(const Event& event);
    void DeliverSide(const Event& event, bool sideA);
    void SendTo(GameObject& object, const Collision2D* collision, Collider2D* otherCollider, bool begin);

    bool _stepping = false;
    // Collider pairs touching, searched in place: a handful at a time, and a map would
    // take a node from the heap at every contact.
    std::vector<Touching> _touching;
    std::vector<Event> _stepEvents;
    std::vector<Event> _heldEvents;
    std::vector<Event> _delivering;
    std::vector<Component*> _receivers;
};

}  // namespace engine
