// Draws the athlete in a real window (SDL's offscreen driver without a display) in its
// key poses, facing right and facing left, and writes the frames as PNG files into the
// test's temporary directory (ATHLETE_SHOTS overrides it) to be looked at.
#include "player/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "player/RecordingPlayerDelegate.h"
#include "support/ShotWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

using game::PlayerState;

constexpr int Width = 480, Height = 480;

class PlayerScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        _window = std::make_unique<engine::test::ShotWindow>(Width, Height, "PlayerScreenshot");
        if (!_window->HasWindow()) GTEST_SKIP() << "no GL window: " << _window->WindowError();
        engine::SceneManager::LoadScene("test_course");
        engine::Time::SetFixedDeltaTime(1.0f / 60);
        player = engine::GameObject::Find("Player")->GetComponent<game::Player>();
        player->SetPlayerDelegate(&reports);
        player->SetFreestyle(true);
        player->SetAdvanced(true);
        player->SetSpawnPointAt(0, 0);
        player->ResetPlayer();
        camera = engine::GameObject::Find("Main Camera");
    }

    void Step(int frames) { _window->Step(frames); }
    // Draws the next frame with the camera on the athlete, saves it and returns the athlete's
    // silhouette (what is neither sky nor ground).
    std::vector<bool> Shoot(const std::string& name, engine::Vector2 centre) {
        camera->transform().SetPosition({centre.x, centre.y + 1.1f, -5});
        auto frame = _window->Frame();
        EXPECT_NE(frame, nullptr);
        if (!frame) return {};
        std::string error;
        EXPECT_TRUE(_window->Save(*frame, "athlete_" + name + ".png", error)) << error;
        std::vector<bool> mask(static_cast<size_t>(Width * Height));
        const engine::Color sky = frame->GetPixel(2, Height - 2), ground = frame->GetPixel(2, 2);
        auto differs = [](engine::Color a, engine::Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.15f; };
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const engine::Color c = frame->GetPixel(x, y);
                mask[static_cast<size_t>(y * Width + x)] = differs(c, sky) && differs(c, ground);
            }
        return mask;
    }
    // Share of the silhouettes' 8-pixel blocks that `a` and the mirror image of `b` have in common.
    static float MirrorOverlap(const std::vector<bool>& a, const std::vector<bool>& b) {
        constexpr int Block = 8;
        auto on = [](const std::vector<bool>& mask, int bx, int by, bool mirrored) {
            for (int y = by * Block; y < (by + 1) * Block; ++y)
                for (int x = bx * Block; x < (bx + 1) * Block; ++x)
                    if (mask[static_cast<size_t>(y * Width + (mirrored ? Width - 1 - x : x))]) return true;
            return false;
        };
        int both = 0, any = 0;
        for (int by = 0; by < Height / Block; ++by)
            for (int bx = 0; bx < Width / Block; ++bx) {
                const bool pa = on(a, bx, by, false), pb = on(b, bx, by, true);
                both += pa && pb;
                any += pa || pb;
            }
        return any ? static_cast<float>(both) / static_cast<float>(any) : 0.0f;
    }
    static int Count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

    game::Player* player = nullptr;
    game::test::RecordingPlayerDelegate reports;
    engine::GameObject* camera = nullptr;

private:
    std::unique_ptr<engine::test::ShotWindow> _window;
};

}  // namespace

TEST_F(PlayerScreenshot, KeyPosesOfABackflipLookHumanAndMirrorWhenFacingLeft) {
    // A standing backflip pressed at frames 0, 30, 50 and 67, pictured standing, in the
    // crouch, in the tuck and landed.
    const std::vector<int> presses{0, 30, 50, 67};
    const std::vector<std::pair<int, std::string>> pictures{{-1, "stand"}, {25, "chair"}, {60, "tuck"}, {190, "landed"}};
    std::map<std::string, std::vector<bool>> right, left;
    for (bool facingRight : {true, false}) {
        player->SetSpawnPointAt(0, 0);
        player->ResetPlayer();
        if (!facingRight) player->SetRightFacing(false);
        Step(30);
        ASSERT_EQ(player->RightFacing(), facingRight);
        const std::string side = facingRight ? "_right" : "_left";
        auto& masks = facingRight ? right : left;
        masks["stand"] = Shoot("stand" + side, {0, 0});
        for (int frame = 0; frame <= 190; ++frame) {
            if (std::find(presses.begin(), presses.end(), frame) != presses.end()) player->Action();
            auto shot = std::find_if(pictures.begin(), pictures.end(), [&](auto& p) { return p.first == frame; });
            if (shot == pictures.end()) {
                Step(1);
                continue;
            }
            masks[shot->second] = Shoot(shot->second + side, {player->X(), player->Y()});
        }
        EXPECT_EQ(player->State(), PlayerState::BackflipStand) << side;
        for (auto& [name, mask] : masks) EXPECT_GT(Count(mask), 1000) << name << side << ": the athlete is drawn";
    }
    // Facing left, each picture is the mirror image of the one facing right.
    for (auto& [name, mask] : right) EXPECT_GT(MirrorOverlap(mask, left[name]), 0.6f) << name;
}
