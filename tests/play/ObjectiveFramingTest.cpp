// The first course's objective cameras, as the camera button shows them: each frames its
// objective's start and finish with the athlete large enough to read its flips.
#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

// The athlete's standing colliders, soles to crown.
constexpr float AthleteHeight = 1.8f;

struct Span {
    float from, to;
};

// The x extent of an objective child's area, in the world.
Span AreaOf(engine::GameObject& objective, const char* child) {
    engine::Transform* area = objective.transform().Find(child);
    const auto& points = area->gameObject().GetComponent<engine::PolygonCollider2D>()->Points();
    const auto [low, high] = std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.x < b.x; });
    const float x = area->Position().x;
    return {x + low->x, x + high->x};
}

TEST(ObjectiveFraming, EachLandscapeCameraShowsTheStartAndFinishWithTheAthleteAbout100PxTallAt720p) {
    engine::test::World world("level1");
    const float fov = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->FieldOfView();
    const float halfHeightPerDepth = std::tan(fov * 0.5f * engine::Mathf::Deg2Rad);
    const auto objectives = engine::GameObject::FindObjectsOfType<GameObjective>(true);
    ASSERT_EQ(objectives.size(), 4u);
    for (GameObjective* objective : objectives) {
        engine::GameObject& root = objective->gameObject();
        SCOPED_TRACE(root.Name());
        const engine::Vector3 camera = root.transform().Find("LCamera")->Position();
        const float halfHeight = -camera.z * halfHeightPerDepth;
        const Span start = AreaOf(root, "ObjectiveStart"), finish = AreaOf(root, "ObjectiveFinish");
        auto shows = [&](float aspect, Span span) {
            return camera.x - halfHeight * aspect <= span.from && span.to <= camera.x + halfHeight * aspect;
        };
        EXPECT_TRUE(shows(16.0f / 9, {start.from, finish.to})) << "16:9: start and finish";
        EXPECT_TRUE(shows(4.0f / 3, start)) << "4:3: the start";
        EXPECT_GE(AthleteHeight / (2 * halfHeight) * 720, 100) << "px at 720p";
    }
}

}  // namespace
}  // namespace game
