/*
 * Checks ray and point queries against a fixed row of three unit boxes, for closest hit, layer
 * mask, trigger filter and a start inside a shape. Each test creates the world first and then the
 * course, and asks without stepping, so the boxes stand exactly where they were placed and a query
 * must see new colliders at once.
 */
#include "PhysicsTestKit.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Along +x from the origin: ground at 2, a water trigger at 4, a default wall at 6.
struct Course {
    Collider2D* ground;
    Collider2D* water;
    Collider2D* wall;
    Course() {
        ground = MakeBox("Ground", {2, 0}, {1, 1}, {std::nullopt, "Ground"})->GetComponent<Collider2D>();
        water = MakeBox("Water", {4, 0}, {1, 1}, {std::nullopt, "Water", true})->GetComponent<Collider2D>();
        // The only box with a body, which the tests need to check `rigidbody` on a hit. Its layer
        // stays at the spec's default.
        wall = MakeBox("Wall", {6, 0}, {1, 1}, {RigidbodyType2D::Dynamic})->GetComponent<Collider2D>();
    }
};

TEST(Raycast, ReturnsTheClosestHitOnTheMaskedLayers) {
    PhysicsWorldTest world;
    Course course;
    struct Case {
        unsigned mask;
        bool triggers;
        float distance;
        Collider2D* expected;
        // Near face of the expected box: its centre minus half its width, so 2 - 0.5 = 1.5 for the
        // ground. Unused when nothing is expected.
        float hitX;
    };
    // The 1.4 case ends just short of the ground's face at 1.5, so even the full mask finds
    // nothing.
    const Case cases[] = {
        {Physics2D::AllLayers, true, 100, course.ground, 1.5f},
        {Layers::Mask({"Water", "Default"}), true, 100, course.water, 3.5f},
        {Layers::Mask({"Water", "Default"}), false, 100, course.wall, 5.5f},
        {Layers::Mask({"Default"}), true, 100, course.wall, 5.5f},
        {Physics2D::AllLayers, true, 1.4f, nullptr, 0},
        {Layers::Mask({"Obstacle"}), true, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask, c.triggers);
        EXPECT_EQ(hit.collider, c.expected) << c.mask << " " << c.triggers << " " << c.distance;
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        EXPECT_NEAR(hit.point.x, c.hitX, 0.02f);
        // The ray starts at x = 0 with a unit direction, so distance and hit x are the same
        // number.
        EXPECT_NEAR(hit.distance, c.hitX, 0.02f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    }
    const RaycastHit2D wall = Physics2D::Raycast({0, 0}, {1, 0}, 100, Layers::Mask({"Default"}));
    EXPECT_EQ(wall.rigidbody, course.wall->AttachedRigidbody());
}

TEST(Raycast, OriginInsideAColliderHitsItThere) {
    PhysicsWorldTest world;
    Course course;
    // The ground spans 1.5 to 2.5 in x and -0.5 to 0.5 in y, so this origin lies inside it. With
    // no surface crossed, the hit reports distance 0, the origin itself and a normal against the
    // ray.
    const RaycastHit2D inside = Physics2D::Raycast({2.2f, 0.1f}, {0, -1}, 100);
    EXPECT_EQ(inside.collider, course.ground);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(inside.point, (Vector2{2.2f, 0.1f}));
    EXPECT_EQ(inside.normal, (Vector2{0, 1}));
    // Masked out, it is looked through.
    EXPECT_FALSE(Physics2D::Raycast({2.2f, 0.1f}, {0, -1}, 100, Layers::Mask({"Default"})));
    // A zero direction tests only the origin (the pointer grab).
    const RaycastHit2D grab = Physics2D::Raycast({6.1f, 0.2f}, {0, 0});
    EXPECT_EQ(grab.collider, course.wall);
    EXPECT_EQ(grab.rigidbody, course.wall->AttachedRigidbody());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST(Raycast, OverlapPointFindsTheColliderAndItsBody) {
    PhysicsWorldTest world;
    Course course;
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0.4f}), course.water);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0.4f}, Physics2D::AllLayers, false), nullptr);
    Collider2D* wall = Physics2D::OverlapPoint({5.6f, -0.4f});
    // Stops the test here on a mismatch, because the pointer is dereferenced next.
    ASSERT_EQ(wall, course.wall);
    EXPECT_NE(wall->AttachedRigidbody(), nullptr);
    // In the gap between the ground's right face at 2.5 and the water's left face at 3.5.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);

    // A body switched off is not there for queries.
    course.wall->AttachedRigidbody()->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5.6f, -0.4f}), nullptr);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, Layers::Mask({"Default"})).collider, nullptr);
}

}  // namespace
}  // namespace engine::test
