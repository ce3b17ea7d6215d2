/*
 * Counts touching fixture pairs per collider pair, and queues an event when a count starts or
 * falls to zero. The Box2D callbacks only record; handlers run later, from Dispatch or
 * DispatchInvolving. Ends are sorted into the step queue or the held queue by _stepping, so that
 * flag has to be set around the world step. Delivery runs through Deliver, once per side through
 * DeliverSide, and on to the components through SendTo.
 */
#include "platform/physics/ContactBuffer.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace engine {

ContactBuffer::Event ContactBuffer::MakeEvent(b2Contact* contact, bool begin) const {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    Event e;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    // The key is ordered by address so that either fixture order finds the same pair, while a and
    // b keep the contact's order, which the normal's direction depends on.
    e.key = KeyOf(a, b);
    e.a = a;
    e.b = b;
    e.bodyA = a->AttachedRigidbody();
    e.bodyB = b->AttachedRigidbody();
    e.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
    e.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
    // Sensor contacts have no manifold to read, and an end has no points left to report.
    if (begin && !e.trigger) {
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        e.normal = FromB2(world.normal);
        e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<size_t>(i)] = FromB2(world.points[i]);
    }
    return e;
}

std::vector<ContactBuffer::Touching>::iterator ContactBuffer::FindTouching(const PairKey& key) {
    return std::find_if(_touching.begin(), _touching.end(), [&](const Touching& t) { return t.key == key; });
}

void ContactBuffer::BeginContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    const PairKey key = KeyOf(a, b);
    // When both end circles of a capsule land on one box, the first contact makes the count 1 and
    // queues the event; the second only raises it to 2.
    if (auto it = FindTouching(key); it != _touching.end()) {
        ++it->fixturePairs;
        return;
    }
    _touching.push_back({key, 1});
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    for (Event& held : _heldEvents) {
        // Only an end of the same kind cancels. If the collider became a trigger in between,
        // receivers get both the solid end and the trigger begin.
        if (!held.cancelled && !held.begin && held.trigger == trigger && held.key == key) {
            held.cancelled = true;
            return;
        }
    }
    _stepEvents.push_back(MakeEvent(contact, true));
}

void ContactBuffer::EndContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto it = FindTouching(KeyOf(a, b));
    if (it == _touching.end()) return;
    // Going from 2 to 1 stops here; going from 1 to 0 reports the end. The last entry then fills
    // the gap, as the order of _touching has no meaning.
    if (--it->fixturePairs > 0) return;
    *it = _touching.back();
    _touching.pop_back();
    (_stepping ? _stepEvents : _heldEvents).push_back(MakeEvent(contact, false));
}

void ContactBuffer::Dispatch() {
    _delivering.clear();
    // The queues are emptied before any handler runs, so events caused by a handler wait for the
    // next dispatch.
    std::swap(_delivering, _stepEvents);
    for (Event& e : _heldEvents)
        if (!e.cancelled) _delivering.push_back(std::move(e));
    _heldEvents.clear();
    for (size_t i = 0; i < _delivering.size(); ++i) Deliver(_delivering[i]);
    _delivering.clear();
}

void ContactBuffer::DispatchInvolving(const Collider2D* collider) {
    std::vector<Event> now;
    for (auto* list : {&_stepEvents, &_heldEvents}) {
        auto involved = [&](const Event& e) { return e.key.a == collider || e.key.b == collider; };
        for (Event& e : *list)
            if (involved(e) && !e.cancelled) now.push_back(e);
        // Removed before delivery, so no event is delivered twice and handlers can queue new ones
        // without disturbing this walk. Cancelled events are dropped here too.
        std::erase_if(*list, involved);
    }
    for (const Event& e : now) Deliver(e);
}

void ContactBuffer::Deliver(const Event& e) {
    if (!e.a || !e.b) return;
    DeliverSide(e, true);
    DeliverSide(e, false);
}

void ContactBuffer::DeliverSide(const Event& e, bool sideA) {
    Collider2D* own = sideA ? e.a.Get() : e.b.Get();
    Collider2D* other = sideA ? e.b.Get() : e.a.Get();
    // Checked again for each side, because handlers of the first side may have destroyed a
    // collider.
    if (!own || !other) return;
    Rigidbody2D* ownBody = (sideA ? e.bodyA : e.bodyB).Get();
    Collision2D collision;
    if (!e.trigger) {
        collision.collider = other;
        collision.rigidbody = (sideA ? e.bodyB : e.bodyA).Get();
        collision.otherCollider = own;
        collision.otherRigidbody = ownBody;
        collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        collision.contactCount = e.pointCount;
        // The stored normal points from a toward b. If a rests on floor b the normal is (0, -1),
        // so a receives (0, 1) and b receives it unchanged.
        const Vector2 normal = sideA ? -e.normal : e.normal;  // from the other toward own
        for (int i = 0; i < e.pointCount; ++i)
            collision.contacts[static_cast<size_t>(i)] = {e.points[static_cast<size_t>(i)], normal};
    }
    const Collision2D* solid = e.trigger ? nullptr : &collision;
    SendTo(own->gameObject(), solid, other, e.begin);
    // The comparison keeps a collider on the body's own object from being told twice.
    if (ownBody && &ownBody->gameObject() != &own->gameObject()) SendTo(ownBody->gameObject(), solid, other, e.begin);
}

void ContactBuffer::SendTo(GameObject& object, const Collision2D* collision, Collider2D* otherCollider, bool begin) {
    if (object.IsDestroying()) return;
    // Handlers may add components; call the ones there now.
    const size_t first = _receivers.size();
    for (const auto& c : object.Components()) _receivers.push_back(c.get());
    const size_t end = _receivers.size();
    for (size_t i = first; i < end; ++i) {
        // Read by index, since a handler may lead to a nested SendTo that appends to _receivers
        // and moves its storage.
        Component* c = _receivers[i];
        if (collision) {
            if (begin) c->OnCollisionEnter2D(*collision);
            else c->OnCollisionExit2D(*collision);
        } else {
            if (begin) c->OnTriggerEnter2D(otherCollider);
            else c->OnTriggerExit2D(otherCollider);
        }
    }
    // Cutting back to this call's own start leaves the entries of an outer SendTo in place.
    _receivers.resize(first);
}

}  // namespace engine
