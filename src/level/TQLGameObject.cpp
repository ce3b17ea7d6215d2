/*
 * Start records the prop's pose, rigid body and joints, and ResetGameObject puts them back. Start
 * must have run first, as until then no pose has been recorded.
 */
#include "level/TQLGameObject.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

void TQLGameObject::Describe(engine::Fields& f) { f("isPlayerWalcable", isPlayerWalcable); }

void TQLGameObject::Start() {
    _initialPosition = transform().Position();
    _initialRotation = transform().Rotation();
    _rigidbody = GetComponent<engine::Rigidbody2D>();
    for (engine::Joint2D* joint : GetComponents<engine::Joint2D>()) _joints.emplace_back(joint);
}

void TQLGameObject::ResetGameObject() {
    transform().SetPosition(_initialPosition);
    transform().SetRotation(_initialRotation);
    if (_rigidbody) {
        // Without this the prop would carry its old motion on from the start position.
        _rigidbody->SetVelocity({0, 0});
        _rigidbody->SetAngularVelocity(0);
        _rigidbody->SetPosition(_initialPosition);
        _rigidbody->SetRotation(_initialRotation);
        // A body set never to sleep is left awake.
        if (_rigidbody->SleepMode() != engine::RigidbodySleepMode2D::NeverSleep) _rigidbody->Sleep();
    }
    // Joints switched off since Start work again; ones that no longer exist are skipped.
    for (const auto& joint : _joints)
        if (joint) joint->SetEnabled(true);
}

ENGINE_REGISTER_COMPONENT(TQLGameObject);

}  // namespace game
