/*
 * Drives a VolumeAnimator through short simulated runs and reads the saturation and vignette
 * intensity it leaves on the PostProcessVolume beside it. Each test first makes a World, then a
 * Volume fixture or a loaded scene, starts a change with DimmScreen or BrightenScreen, and steps
 * the world to move time on. Dimmed means saturation -66.6 and intensity 0.333, bright means 0 for
 * both. Values in mid-change are compared with a tolerance, start and end values exactly.
 */
#include "ui/VolumeAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/PostProcessVolume.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

using engine::PostProcessVolume;
using game::VolumeAnimator;

struct Volume {
    PostProcessVolume* volume;
    VolumeAnimator* animator;

    Volume() {
        auto* object = engine::GameObject::Create("Global Volume");
        volume = object->AddComponent<PostProcessVolume>();
        volume->SetColorAdjustments(engine::ColorAdjustments{});
        volume->SetVignette(engine::Vignette{});
        animator = object->AddComponent<VolumeAnimator>();
    }
    // Both getters dereference the setting unchecked, so a test that takes a setting away must not
    // call its getter.
    float Saturation() const { return volume->GetColorAdjustments()->Saturation; }
    float Intensity() const { return volume->GetVignette()->Intensity; }
};

TEST(VolumeAnimator, DimsOverItsDurationAndEndsExactlyAtTheTarget) {
    engine::test::World world;
    Volume v;
    v.animator->DimmScreen(0.5f);
    // The first step shows the start values.
    EXPECT_EQ(v.Saturation(), 0);
    EXPECT_EQ(v.Intensity(), 0);
    world.StepSeconds(0.25f);
    // Half the duration has passed, so about half of each target is due: -66.6 / 2 = -33.3 and
    // 0.333 / 2 = 0.1665.
    EXPECT_NEAR(v.Saturation(), -33.3f, 3);
    EXPECT_NEAR(v.Intensity(), 0.1665f, 0.02f);
    world.StepSeconds(0.25f);
    // The last step's t stays below 1; the end sets the targets exactly.
    world.Step(2);
    EXPECT_EQ(v.Saturation(), -66.6f);
    EXPECT_EQ(v.Intensity(), 0.333f);
    EXPECT_FALSE(v.animator->IsAnimating());
}

TEST(VolumeAnimator, BrighteningStartsFromWherePartialDimmingGot) {
    engine::test::World world;
    Volume v;
    v.animator->DimmScreen(0.5f);
    world.StepSeconds(0.2f);
    const float partial = v.Saturation();
    // An even pace gives 0.2 / 0.5 * -66.6 = -26.6, which lies well inside these bounds.
    EXPECT_LT(partial, -20);
    EXPECT_GT(partial, -35);
    v.animator->BrightenScreen(1);
    EXPECT_EQ(v.Saturation(), partial) << "no jump";
    world.StepSeconds(0.5f);
    EXPECT_NEAR(v.Saturation(), partial / 2, 1.5f);
    world.StepSeconds(0.5f);
    world.Step(2);
    EXPECT_EQ(v.Saturation(), 0);
    EXPECT_EQ(v.Intensity(), 0);
    EXPECT_FALSE(v.animator->IsAnimating());
}

TEST(VolumeAnimator, RunsOnRealTimeWhenTimeIsStopped) {
    engine::test::World world;
    Volume v;
    // With the time scale at 0, an animator running on scaled time would never get past its start
    // values.
    engine::Time::SetTimeScale(0);
    v.animator->DimmScreen(3);
    world.StepSeconds(3);
    world.Step(2);
    EXPECT_EQ(v.Saturation(), -66.6f);
    EXPECT_EQ(v.Intensity(), 0.333f);
}

TEST(VolumeAnimator, DurationZeroSetsTheTargetAtOnce) {
    engine::test::World world;
    Volume v;
    v.animator->DimmScreen(0);
    EXPECT_EQ(v.Saturation(), -66.6f);
    EXPECT_EQ(v.Intensity(), 0.333f);
    EXPECT_FALSE(v.animator->IsAnimating());
}

TEST(VolumeAnimator, AVolumeWithoutASettingLeavesItOut) {
    engine::test::World world;
    Volume v;
    v.volume->SetVignette(std::nullopt);
    v.animator->DimmScreen(0);
    EXPECT_EQ(v.Saturation(), -66.6f);
    // Without a volume at all, nothing happens.
    auto* lone = engine::GameObject::Create("No volume")->AddComponent<VolumeAnimator>();
    lone->DimmScreen(0);
    lone->BrightenScreen(1);
    world.StepSeconds(1.1f);
    EXPECT_FALSE(lone->IsAnimating());
}

TEST(VolumeAnimator, ASceneLoadShowsTheNewSceneBright) {
    engine::test::World world;
    const auto saved = engine::Paths::Assets();
    const auto dir = std::filesystem::temp_directory_path() / ("athlete-volume-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The scene file itself holds the dimmed values, so reading 0 after the load proves that they
    // were reset.
    std::ofstream(dir / "scenes/Level.json") << R"({"objects": [{"name": "Global Volume", "components": [
        {"type": "PostProcessVolume", "ColorAdjustments": {"Saturation": -66.6}, "Vignette": {"Intensity": 0.333}},
        {"type": "VolumeAnimator"}]}]})";
    engine::Paths::SetAssetsDir(dir);
    engine::SceneManager::LoadScene("Level");
    auto* volume = world.Find<PostProcessVolume>("Global Volume");
    EXPECT_EQ(volume->GetColorAdjustments()->Saturation, 0);
    EXPECT_EQ(volume->GetVignette()->Intensity, 0);
    // Dimmed at a death, then the level loads again: bright.
    world.Find<VolumeAnimator>("Global Volume")->DimmScreen(0);
    engine::SceneManager::LoadSceneAsync("Level");
    world.Step();
    // Restored before the checks below, because ASSERT_TRUE leaves the test at once on failure and
    // would skip the cleanup.
    engine::Paths::SetAssetsDir(saved);
    std::filesystem::remove_all(dir);
    // Looked up again because the load replaces the scene's objects; the earlier pointer must not
    // be used here.
    volume = world.Find<PostProcessVolume>("Global Volume");
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->GetColorAdjustments()->Saturation, 0);
    EXPECT_EQ(volume->GetVignette()->Intensity, 0);
}

}  // namespace
