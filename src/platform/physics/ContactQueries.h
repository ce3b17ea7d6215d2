#pragma once

#include "platform/physics/PhysicsConvert.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

namespace engine {

// True when `test(other)` holds for a collider touching `body` now (solid contact or
// trigger overlap); with `own` set, only contacts of that collider count.
template <class F>
bool AnyTouching(b2Body* body, const Collider2D* own, F&& test) {
    if (!body) return false;
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const bool aIsOwn = contact->GetFixtureA()->GetBody() == body;
        b2Fixture* ownFixture = aIsOwn ? contact->GetFixtureA() : contact->GetFixtureB();
        b2Fixture* otherFixture = aIsOwn ? contact->GetFixtureB() : contact->GetFixtureA();
        if (own && ColliderOf(ownFixture) != own) continue;
        if (Collider2D* other = ColliderOf(otherFixture); other && test(other)) return true;
    }
    return false;
}

}  // namespace engine
