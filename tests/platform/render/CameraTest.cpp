/*
 * Checks the camera's mapping between screen and world, the choice of the main camera, and whether
 * a sprite counts as in view. Expected values are worked out from the field of view and the
 * screen's shape, so the mapping and view tests fix the screen size before they make a camera.
 * That size is shared through Screen, and a guard object resets it when the test ends.
 */
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;

// Sets the screen size for one scope. The destructor goes back to a fixed 1280 x 720, not to the
// size found before, so nested guards would not restore each other.
struct ScreenSize {
    ScreenSize(int w, int h) { engine::Screen::SetSize(w, h); }
    ~ScreenSize() { engine::Screen::SetSize(1280, 720); }
};

// The field of view is the vertical angle in degrees, and roll turns the camera about its viewing
// axis. The tag is what lets Camera::Main() find the result.
engine::Camera* MakeCamera(Vector3 position, float fov = 60, float roll = 0) {
    auto* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    object->transform().SetRotation(roll);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(fov);
    return camera;
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Camera, MapsScreenPointsToThePlayPlaneAndBack) {
    engine::test::World world;
    ScreenSize size(1280, 720);
    auto* camera = MakeCamera({2, 3, -20});
    // The middle of the screen, 20 units ahead: the point in front of the camera on z = 0.
    ExpectNear(camera->ScreenToWorldPoint({640, 360, 20}), {2, 3, 0});
    // The top edge at depth 20 is tan(30 degrees) x 20 above the middle; the right edge 16:9 of that.
    const float half = std::tan(30 * engine::Mathf::Deg2Rad) * 20;
    // half is about 11.55, so the corner lies near (22.53, 14.55, 0).
    ExpectNear(camera->ScreenToWorldPoint({1280, 720, 20}), {2 + half * 1280 / 720, 3 + half, 0});
    // Half the depth halves both offsets, giving about (-8.26, -2.77), and z is -20 + 10 = -10.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {2 - half * 0.5f * 1280 / 720, 3 - half * 0.5f, -10});
    for (Vector3 screen : {Vector3{0, 0, 5}, Vector3{1000, 100, 20}, Vector3{300, 700, 42}})
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f);
}

TEST(Camera, RollTurnsThePicture) {
    engine::test::World world;
    ScreenSize size(800, 800);
    // At 90 degrees and depth 10 the view reaches tan(45) x 10 = 10 units each way on a square
    // screen, so the edge points come out as round numbers.
    auto* camera = MakeCamera({0, 0, -10}, 90, 90);
    // Rolled a quarter turn to the left: the screen's right points up the world.
    ExpectNear(camera->ScreenToWorldPoint({800, 400, 10}), {0, 10, 0});
    ExpectNear(camera->WorldToScreenPoint({0, 10, 0}), {800, 400, 10}, 1e-2f);
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    engine::test::World world;
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto* main = MakeCamera({0, 0, -10});
    EXPECT_EQ(engine::Camera::Main(), main);
    main->SetEnabled(false);
    // The untagged camera is still enabled, yet it does not step in for the disabled one.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    (void)other;
}

TEST(Renderer, IsVisibleWhileOnAndInViewOfACamera) {
    engine::test::World world;
    ScreenSize size(1280, 720);
    engine::Texture texture(100, 100);
    engine::Sprite sprite(&texture, {0, 0, 100, 100});  // 1 x 1 unit
    auto* object = engine::GameObject::Create("Sprite");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(&sprite);
    EXPECT_FALSE(renderer->IsVisible()) << "no camera";
    MakeCamera({0, 0, -10});
    EXPECT_TRUE(renderer->IsVisible());

    // The sprite reaches 0.5 units from its position, so at y = 6.2 its lower edge, 5.7, is still
    // in view, and at 6.4 it is not. z = -10.5 lies behind the camera. x = 40 is in view at z =
    // 100 because the picture there is eleven times as wide.
    struct Case {
        Vector3 position;
        bool visible;
    };
    // At depth 10 the picture reaches 5.77 units up and 10.26 to the side.
    for (Case c : {Case{{10, 0, 0}, true}, Case{{11, 0, 0}, false}, Case{{0, 6.2f, 0}, true}, Case{{0, 6.4f, 0}, false},
                   Case{{0, 0, -10.5f}, false}, Case{{0, 0, 2000}, false}, Case{{40, 0, 100}, true}})
    {
        object->transform().SetPosition(c.position);
        EXPECT_EQ(renderer->IsVisible(), c.visible) << c.position.x << " " << c.position.y << " " << c.position.z;
    }
    object->transform().SetPosition({0, 0, 0});
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible());
    renderer->SetEnabled(true);
    // The renderer is enabled again first, so only the inactive object can hide it.
    object->SetActive(false);
    EXPECT_FALSE(renderer->IsVisible());
}

}  // namespace
