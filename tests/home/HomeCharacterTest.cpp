/*
 * Drives the character panel of the home scene through its widgets and checks what follows: stored
 * preferences, the repainted athlete texture, the camera's glides and the places of menu and rows.
 * Each test builds its own fixture, opens the panel where it needs it, acts, and steps the world
 * by enough frames for glides to end before it compares positions. Some tests also turn the screen
 * or load the course.
 */
#include "home/HomeSceneFixture.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "services/PlayerTexture.h"
#include "ui/UICarousel.h"
#include "ui/UISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::Vector3;
using test::ExpectAt;
using test::GlideFrames;

// The home scene, with what these tests look at.
struct HomeFixture : test::HomeScene {
    using HomeScene::HomeScene;
    engine::Transform& Menu() { return engine::GameObject::Find("HomeMenu")->transform(); }
    float MenuImageAlpha() { return Widget<engine::Image>("HomeMenu").Color().a; }
    engine::Texture* ModelTexture() { return Widget<engine::MeshRenderer>("PlayerModel").material().MainTexture(); }
};

TEST(HomeCharacter, EachWidgetStoresItsPartRepaintsTheModelAndGlidesToIt) {
    HomeFixture f;
    f.OpenCharacterPanel();
    const Vector3 player{6.25f, 1, -5}, head{6.45f, 1.5f, -4}, torso{6.45f, 1.2f, -4}, shoes{6.45f, 0.5f, -4};
    struct Case {
        const char* widget;
        const char* key;
        float stored;
        Vector3 view;
    };
    // Each case starts from a view other than its own, so every one glides.
    const Case cases[] = {
        {"FaceCarousel", "PlayerFaceIndex", 1, head},    {"SkinSlider", "PlayerSkinValue", 0.3f, player},
        {"ArmsCarousel", "PlayerArmsIndex", 1, torso},   {"ShoesCarousel", "PlayerShoesIndex", 3, shoes},
        {"TorsoCarousel", "PlayerTorsoIndex", 1, torso}, {"ThemeSlider", "PlayerThemeValue", 0.2f, player},
    };
    // Order matters: the cases share one scene, and each leaves the camera where the next begins.
    for (const Case& c : cases) {
        const engine::Texture& texture = *PlayerTexture::Instance()->Texture();
        // A copy, since the repaint changes this same texture in place; a reference would compare
        // the new pixels with themselves.
        const std::vector<std::uint8_t> before(texture.RawPixels().begin(), texture.RawPixels().end());
        // Null when the widget is a slider, which chooses the other branch here and the float
        // preference below.
        auto* carousel = f.world.Find<UICarousel>(c.widget);
        // Moves one item on from the fresh start: face, arms and torso go from 0 to 1, while the
        // shoes reach 3 and so begin at 2.
        if (carousel) carousel->NextItem();
        else f.Widget<UISlider>(c.widget).OnSlideEnded.Invoke(c.stored);
        // The fallback of -1 matches no expected value, so a preference that was never written
        // fails the check.
        const float stored = carousel ? static_cast<float>(PlayerPrefs::GetInt(c.key, -1)) : PlayerPrefs::GetFloat(c.key, -1);
        EXPECT_FLOAT_EQ(stored, c.stored) << c.widget;
        // The model must still wear the same texture object, not a new one.
        EXPECT_EQ(f.ModelTexture(), &texture) << c.widget;
        EXPECT_FALSE(std::equal(before.begin(), before.end(), texture.RawPixels().begin())) << c.widget << " repaints";
        f.world.Step(GlideFrames);
        ExpectAt(f.Camera().Position(), c.view, c.widget);
    }
}

TEST(HomeCharacter, ReleasingASliderAtTheStoredValueChangesNothing) {
    HomeFixture f;
    f.OpenCharacterPanel();
    f.Widget<UICarousel>("ShoesCarousel").NextItem();  // glide away from the whole-athlete view
    f.world.Step(GlideFrames);
    // The revision is compared instead of the pixels, so even a repaint with the same result would
    // be noticed.
    const unsigned revision = PlayerTexture::Instance()->Texture()->Revision();
    f.Widget<UISlider>("SkinSlider").OnSlideEnded.Invoke(1);  // the stored skin value of a fresh start
    f.Widget<UISlider>("ThemeSlider").OnSlideEnded.Invoke(0.6f);
    f.world.Step(GlideFrames);
    // Missing keys show that the default was not written out as if the player had chosen it.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerSkinValue"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerThemeValue"));
    EXPECT_EQ(PlayerTexture::Instance()->Texture()->Revision(), revision);
    // The skin and theme sliders have the whole-athlete view, so a glide started by either would
    // have moved the camera away from the shoes.
    ExpectAt(f.Camera().Position(), {6.45f, 0.5f, -4}, "still at the shoes");
}

// The menu's places are absolute: however often the panel opens and by whatever way it is
// left, it slides left of centre and comes back to the centre. The slide stops 12 units short
// of the left edge (0.4 of the screen would take the 680-wide menu past it).
constexpr Vector3 Beside{12 + 340, 360, 0};
// The menu's centre: x is half of 720, and y is 1280 - 12 - 280 = 988, which puts the upper edge
// 12 units below the top of the screen.
constexpr Vector3 AtTheTop{360, 1280 - 12 - 280, 0};  // portrait: the 560-high menu above the athlete

TEST(HomeCharacter, TheMenuSlidesToTheSamePlacesEveryTime) {
    HomeFixture f;
    // The middle of a 1280 by 720 screen.
    const Vector3 centre{640, 360, 0}, beside = Beside;
    f.OpenCharacterPanel();
    ExpectAt(f.Menu().Position(), beside, "first opening");
    EXPECT_FLOAT_EQ(f.MenuImageAlpha(), 0.75f);
    f.home->OnSettingsClicked();
    f.world.Step(GlideFrames);
    ExpectAt(f.Menu().Position(), centre, "left by the settings tab");
    f.home->OnCharacterClicked();
    f.world.Step(GlideFrames);
    ExpectAt(f.Menu().Position(), beside, "opened again");
    f.home->OnAboutClicked();
    // No frame runs between the two clicks, so the opening has to replace the glide back. If it
    // took its target from the current place, the menu would end up somewhere else.
    f.home->OnCharacterClicked();  // before the glide back has ended
    f.world.Step(GlideFrames);
    ExpectAt(f.Menu().Position(), beside, "opened while gliding back");
    // Leaves the home menu altogether with the panel open; the next opening must not keep the
    // place beside the athlete.
    f.home->OnHomeMenuBackClicked();
    f.OpenHomeMenu();
    ExpectAt(f.Menu().Position(), centre, "the home menu opens at the centre");
    f.home->OnCharacterClicked();
    f.world.Step(GlideFrames);
    f.home->OnCharacterMenuBackClicked();
    f.world.Step(GlideFrames);
    ExpectAt(f.Menu().Position(), centre, "left by its back button");
    EXPECT_TRUE(f.Open("SettingsPanel"));
    ExpectAt(f.Camera().Position(), {0, 6, -30}, "the camera back at the default view");
}

TEST(HomeCharacter, PortraitRaisesTheMenuAboveTheAthleteWithItsBacking) {
    // No preferences are prepared, and the scene starts in portrait rather than being turned to
    // it.
    HomeFixture f({}, 720, 1280);
    f.OpenCharacterPanel();
    ExpectAt(f.Menu().Position(), AtTheTop, "portrait");
    EXPECT_FLOAT_EQ(f.MenuImageAlpha(), 0.75f);
    ExpectAt(f.Camera().Position(), {7.4f, 2.4f, -10}, "the whole athlete, portrait view");
    EXPECT_FALSE(f.Open("SocialPanel"));
}

TEST(HomeCharacter, TurningTheScreenReplacesTheMenuAtOnceAndGlidesToTheNewView) {
    HomeFixture f;
    f.OpenCharacterPanel();
    engine::Screen::SetSize(720, 1280);
    // A single frame: the menu jumps to its new place, whereas the camera needs the full glide
    // below.
    f.world.Step();
    ExpectAt(f.Menu().Position(), AtTheTop, "portrait: at the top at once");
    EXPECT_FLOAT_EQ(f.MenuImageAlpha(), 0.75f);
    f.world.Step(GlideFrames);
    ExpectAt(f.Camera().Position(), {7.4f, 2.4f, -10}, "portrait athlete view");
    engine::Screen::SetSize(1280, 720);
    f.world.Step();
    ExpectAt(f.Menu().Position(), Beside, "landscape: beside the athlete at once");
    EXPECT_FLOAT_EQ(f.MenuImageAlpha(), 0.75f);

    // With the panel closed, a turn must not lift the menu to the top; it stays in the middle of
    // the new screen while the camera changes its default view.
    f.home->OnSettingsClicked();  // the panel hidden: only the camera follows
    f.world.Step(GlideFrames);
    engine::Screen::SetSize(720, 1280);
    f.world.Step(GlideFrames);
    ExpectAt(f.Camera().Position(), {0, 10, -72}, "portrait default view");
    ExpectAt(f.Menu().Position(), {360, 640, 0}, "the menu stays centred");
}

// Each row of the character panel shares its width between its label and its widget, 1 : 2 in
// landscape and 1 : 5 in portrait, and follows the screen as it turns; a carousel's arrows keep
// to its ends and a slider's knob to its track at the width the row gives them.
TEST(HomeCharacter, EachRowGivesItsWidgetTheOrientationsShare) {
    HomeFixture f;
    f.OpenCharacterPanel();
    auto rect = [](const engine::Transform& t) { return engine::RectTransform::Require(t.gameObject()).Rect(); };
    auto edges = [](const engine::Transform& t) {
        engine::Vector3 corners[4];
        engine::RectTransform::Require(t.gameObject()).GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their x values are the left and right edges.
        return std::pair{corners[0].x, corners[2].x};
    };
    auto expectShare = [&](float widgetShare, const std::string& orientation) {
        for (const char* name : {"SkinSlider", "ThemeSlider", "FaceCarousel", "ArmsCarousel", "TorsoCarousel", "ShoesCarousel"}) {
            SCOPED_TRACE(orientation + ": " + name);
            const engine::Transform& widget = engine::GameObject::Find(name)->transform();
            const engine::Transform& row = *widget.Parent();
            // The gap between label and widget belongs to neither, so it comes off before the
            // shares are taken. With 300 left, a share of 2 gives the widget 200 and the label
            // 100; a share of 5 gives 250 and 50.
            const float room = rect(row).width - f.Widget<engine::HorizontalLayoutGroup>(row.gameObject().Name().c_str()).Spacing();
            EXPECT_NEAR(rect(widget).width, room * widgetShare / (widgetShare + 1), 0.01f);
            EXPECT_NEAR(rect(*row.Find("Label")).width, room / (widgetShare + 1), 0.01f);
            if (f.world.Find<UICarousel>(name)) {
                // The outer edges of the arrows must meet the ends of the carousel.
                EXPECT_NEAR(edges(*widget.Find("ButtonLeft")).first, edges(widget).first, 0.01f);
                EXPECT_NEAR(edges(*widget.Find("ButtonRight")).second, edges(widget).second, 0.01f);
            } else {
                const engine::Transform& track = *widget.Find("Track");
                const float knob = rect(*track.Find("Knob")).width;
                // The same placement as in UISlider::SetValue, with the current widths. A knob
                // left where the old width had put it would fail here after a turn.
                EXPECT_NEAR(track.Find("Knob")->LocalPosition().x,
                            0.375f * knob + f.Widget<UISlider>(name).Value() * (rect(track).width - 0.75f * knob), 0.01f);
            }
        }
    };
    expectShare(2, "landscape");
    engine::Screen::SetSize(720, 1280);
    // One frame is enough for the new orientation to reach the rows and for the knobs to be placed
    // again.
    f.world.Step();
    expectShare(5, "portrait");
    engine::Screen::SetSize(1280, 720);
    f.world.Step();
    // Turning back must restore the first shares, so nothing may remain from portrait.
    expectShare(2, "landscape again");
}

TEST(HomeCharacter, OneCameraGlideAtATimeOnGameTime) {
    HomeFixture f;
    f.OpenCharacterPanel();
    f.Widget<UICarousel>("FaceCarousel").NextItem();
    // Stops part of the way to the face, so that the next choice interrupts a running glide.
    f.world.Step(30);
    const Vector3 halfway = f.Camera().Position();
    f.Widget<UICarousel>("ShoesCarousel").NextItem();  // takes over from where the camera is
    f.world.Step(40);
    // The face view has y = 1.5 and the shoes 0.5, so a falling y shows that the new target has
    // taken over.
    EXPECT_LT(f.Camera().Position().y, halfway.y) << "on its way down to the shoes";
    EXPECT_GT(f.Camera().Position().y, 0.5f) << "a second glide of its own, not the rest of the first";
    // The glide is still under way when time stops, so a camera that ran on real time would move
    // during these frames.
    engine::Time::SetTimeScale(0);
    const Vector3 stopped = f.Camera().Position();
    f.world.Step(GlideFrames);
    ExpectAt(f.Camera().Position(), stopped, "time stands still");
    // The glide resumes and ends at the target; stopping time pauses it and does not cancel it.
    engine::Time::SetTimeScale(1);
    f.world.Step(GlideFrames);
    ExpectAt(f.Camera().Position(), {6.45f, 0.5f, -4}, "at the shoes");
}

TEST(HomeCharacter, AStoredIndexOutsideACarouselShowsItsFirstItem) {
    HomeFixture f([] {
        // Set in the function handed to the fixture, because the carousels need to find these
        // values when they first read them. 42 lies beyond the seven faces, and -3 below the first
        // pair of shoes.
        PlayerPrefs::SetInt("PlayerFaceIndex", 42);
        PlayerPrefs::SetInt("PlayerShoesIndex", -3);
    });
    f.OpenCharacterPanel();
    EXPECT_EQ(f.Widget<UICarousel>("FaceCarousel").CurrentIndex(), 0);
    EXPECT_EQ(f.Widget<UICarousel>("ShoesCarousel").CurrentIndex(), 0);
    f.Widget<UICarousel>("FaceCarousel").NextItem();
    // Counted from the item shown, 0, and not from the stored 42.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerFaceIndex"), 1);
}

// The carousels offer the texture tables' looks, and the look chosen at home is the one the
// course's athlete wears, and the one stored for the next start.
TEST(HomeCharacter, ALookChosenAtHomeIsWornInTheCourse) {
    HomeFixture f;
    struct Count {
        const char* carousel;
        int items;
    };
    for (Count c : {Count{"FaceCarousel", 7}, Count{"ArmsCarousel", 6}, Count{"TorsoCarousel", 11}, Count{"ShoesCarousel", 4}})
        EXPECT_EQ(f.Widget<UICarousel>(c.carousel).ItemCount(), c.items) << c.carousel;

    f.OpenCharacterPanel();
    auto& torso = f.Widget<UICarousel>("TorsoCarousel");
    // From index 0 of 11 items, one step back gives 10.
    torso.PreviousItem();  // wraps round to the last shirt
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerTorsoIndex"), 10);
    const engine::Texture& home = *f.ModelTexture();
    // The pixels are copied before the scene changes, so the comparison does not depend on the
    // home scene's texture living on.
    const std::vector<std::uint8_t> look(home.RawPixels().begin(), home.RawPixels().end());

    engine::SceneManager::LoadScene("level1");
    f.world.Step();
    auto* athlete = engine::GameObject::Find("Player");
    // An assertion that ends the test, since the next line follows the pointer.
    ASSERT_NE(athlete, nullptr);
    const engine::Texture* worn = athlete->GetComponentInChildren<engine::MeshRenderer>()->material().MainTexture();
    ASSERT_NE(worn, nullptr);
    // With both ends given, textures of different sizes count as unequal instead of being read
    // past the end.
    EXPECT_TRUE(std::equal(look.begin(), look.end(), worn->RawPixels().begin(), worn->RawPixels().end()));
    // Reads the preferences again, so the check below sees what was saved and not merely what was
    // held in memory.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerTorsoIndex"), 10) << "stored for the next start";
}

}  // namespace
}  // namespace game
