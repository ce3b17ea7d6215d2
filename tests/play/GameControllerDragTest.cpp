/*
 * Crashes the athlete into a ragdoll and then works a virtual mouse on it: a press over the body
 * adds a target joint that pulls it to the pointer, and the release removes the joint. The tests
 * look for joints of that type in the scene to tell whether a drag is under way. The pointer is
 * placed before each press, and a world step then lets the game see both.
 */
#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using engine::test::VirtualInput;

std::vector<engine::TargetJoint2D*> DragJoints() { return engine::GameObject::FindObjectsOfType<engine::TargetJoint2D>(); }

// The sandbox in practice, the athlete crashed into a ragdoll by a backflip landed far too early.
struct Crashed {
    Crashed() : world("level0") {
        world.Step();
        engine::GameObject::Find("Canvas/GetReadySandboxDialog")->GetComponent<UIDialog>()->BottomButtonPressed();
        player = world.Find<Player>("Player");
        // Stops at the first ragdoll frame, or after 241 steps without one, so a test has to check
        // for itself that the crash happened. Each of the four presses is held for a single step.
        for (int frame = 0; frame <= 240 && !player->Ragdoll(); ++frame) {
            if (frame == 0 || frame == 30 || frame == 35 || frame == 60) VirtualInput::Press(keyboard, engine::Key::Space);
            world.Step();
            VirtualInput::Release(keyboard, engine::Key::Space);
        }
    }
    engine::Rigidbody2D& Torso() const {
        return *player->transform().Find("Ragdoll/LowerTorso")->gameObject().GetComponent<engine::Rigidbody2D>();
    }
    // The mouse over the torso's centre, in screen pixels.
    engine::Vector2 OverAthlete(engine::Vector2 offset = {}) {
        const engine::Vector2 chest = Torso().WorldCenterOfMass();
        // The offset is added in world units before projecting, so {0, 1.5f} means 1.5 units above
        // the torso at any camera depth. The result fits the camera only as it stands now.
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({chest.x + offset.x, chest.y + offset.y, 0});
        return {screen.x, screen.y};
    }

    // Comes before the two devices because members initialise in this order. All three are ready
    // when the constructor's body starts pressing keys.
    engine::test::World world;
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    engine::Mouse& mouse = VirtualInput::AddMouse();
    Player* player = nullptr;
};

TEST(GameControllerDrag, APressOnTheRagdollHoldsTheBodyAtThePointerUntilTheRelease) {
    Crashed crash;
    ASSERT_TRUE(crash.player->Ragdoll());
    VirtualInput::Move(crash.mouse.Position(), crash.OverAthlete());
    VirtualInput::Press(crash.mouse.LeftButton());
    crash.world.Step();
    ASSERT_EQ(DragJoints().size(), 1u);
    engine::TargetJoint2D& joint = *DragJoints().front();
    // Taken from the joint, as the press may have caught a body other than the lower torso.
    auto* body = joint.GetComponent<engine::Rigidbody2D>();
    EXPECT_FALSE(joint.AutoConfigureTarget());
    EXPECT_FLOAT_EQ(joint.MaxForce(), body->Mass() * 1000);
    EXPECT_FLOAT_EQ(joint.DampingRatio(), 1);
    EXPECT_FLOAT_EQ(joint.Frequency(), 6);

    const engine::Vector3 start = body->transform().Position();
    VirtualInput::Move(crash.mouse.Position(), crash.OverAthlete({0, 1.5f}));
    crash.world.Step(30);
    // Asks for only 0.8 of the 1.5 units the pointer rose, which leaves room for a body that has
    // not fully caught up.
    EXPECT_GT(body->transform().Position().y, start.y + 0.8f) << "the body follows the pointer up";

    VirtualInput::Release(crash.mouse.LeftButton());
    crash.world.Step();
    EXPECT_TRUE(DragJoints().empty());
}

TEST(GameControllerDrag, NothingIsGrabbedBesideTheAthleteOrOnItsFeet) {
    Crashed crash;
    VirtualInput::Move(crash.mouse.Position(), crash.OverAthlete({0, 6}));  // empty sky
    VirtualInput::Press(crash.mouse.LeftButton());
    crash.world.Step();
    EXPECT_TRUE(DragJoints().empty());
    // Let go here so that the press further down is a new one.
    VirtualInput::Release(crash.mouse.LeftButton());
    crash.world.Step();

    crash.world.Find<GameController>("GameController")->OnLocationButtonPressed();  // back on its feet
    crash.world.Step();
    ASSERT_FALSE(crash.player->Ragdoll());
    // The pointer is on the athlete this time, so only its not being a ragdoll can keep the press
    // from grabbing it.
    VirtualInput::Move(crash.mouse.Position(), crash.OverAthlete());
    VirtualInput::Press(crash.mouse.LeftButton());
    crash.world.Step();
    EXPECT_TRUE(DragJoints().empty());
}

}  // namespace
}  // namespace game
