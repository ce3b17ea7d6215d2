#include "support/SceneShot.h"

#include "platform/core/SceneManager.h"

namespace engine::test {

void SceneShot::SetUp() {
    window = std::make_unique<ShotWindow>(GetParam().width, GetParam().height, _prefix);
    if (!window->HasWindow()) GTEST_SKIP() << "no GL window: " << window->WindowError();
    SceneManager::LoadScene(_scene);
    window->Step(2);  // the first lays the scene out, the second draws it settled
}

void SceneShot::Shoot(const std::string& name) {
    auto frame = window->Frame();
    ASSERT_TRUE(frame);
    std::string error;
    EXPECT_TRUE(window->Save(*frame, std::string(_prefix) + "_" + name + "_" + GetParam().name + ".png", error)) << error;
}

}  // namespace engine::test
