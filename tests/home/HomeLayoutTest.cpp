// The home scene's panels and dialogs at the screen sizes that matter, drawn as PNG files to be
// looked at: everything drawn lies inside the safe area, and the athlete being dressed stays
// in sight beside the character panel.
#include "home/Home.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/ScreenLayout.h"
#include "support/SceneShot.h"
#include "ui/UICarousel.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace game {
namespace {

using engine::test::ScreenSize;

class HomeLayout : public engine::test::SceneShot {
protected:
    HomeLayout() : SceneShot("HomeScene", "home") {}

    void SetUp() override {
        SceneShot::SetUp();
        if (IsSkipped()) return;
        home = engine::GameObject::Find("Home")->GetComponent<Home>();
    }

    // Shoots the screen and checks that everything the canvas draws lies inside the safe area,
    // and that the link buttons lie clear of the menu that shows.
    void Check(const std::string& name) {
        SCOPED_TRACE(name);
        Shoot(name);
        engine::test::ExpectInsideSafeArea(*engine::GameObject::Find("Canvas"));
        const auto links = engine::test::DrawnBoxes(*engine::GameObject::Find("SocialPanel"));
        for (const char* menu : {"TitlePanel", "PlayMenu", "HomeMenu"})
            for (const auto& [object, box] : engine::test::DrawnBoxes(*engine::GameObject::Find(menu)))
                for (const auto& [link, linkBox] : links)
                    EXPECT_FALSE(box.Overlaps(linkBox)) << link << " lies over " << menu << "'s " << object;
    }

    // The athlete model's screen box stays clear of everything `menu` draws over it.
    void ExpectAthleteInSight(const std::string& name, const char* menu = "HomeMenu") {
        SCOPED_TRACE(name);
        const engine::Bounds bounds = engine::GameObject::Find("PlayerModel")->GetComponentInChildren<engine::Renderer>()->WorldBounds();
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Vector3 low = camera.WorldToScreenPoint(bounds.min), high = camera.WorldToScreenPoint(bounds.max);
        const engine::test::ScreenBox athlete{std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
        EXPECT_GE(athlete.left, 0);
        EXPECT_LE(athlete.right, GetParam().width);
        for (const auto& [object, box] : engine::test::DrawnBoxes(*engine::GameObject::Find(menu))) {
            EXPECT_FALSE(box.Overlaps(athlete)) << object << " covers the athlete";
        }
    }

    // An open dialog's box hides every control of the panel beneath it: none shows past its edges.
    void ExpectCovered(const char* dialog, const char* panel) {
        const engine::test::ScreenBox box = engine::test::BoxOf(engine::RectTransform::Require(*engine::GameObject::Find(std::string(dialog) + "/Box")));
        constexpr float rounding = 0.5f;
        for (const auto& [object, drawn] : engine::test::DrawnBoxes(*engine::GameObject::Find(panel))) {
            EXPECT_TRUE(drawn.left >= box.left - rounding && drawn.right <= box.right + rounding && drawn.bottom >= box.bottom - rounding &&
                        drawn.top <= box.top + rounding)
                << panel << "'s " << object << " shows past " << dialog << "'s box";
        }
    }

    void Glide() { window->Step(70); }
    UIDialog& Dialog(const char* name) { return *engine::GameObject::Find(name)->GetComponent<UIDialog>(); }

    Home* home = nullptr;
};

TEST_P(HomeLayout, EveryPanelAndDialogFitsTheSafeArea) {
    Check("title");
    home->OnPlayButtonClicked();
    Glide();
    Check("play_menu");
    home->OnOnePlayerInfoClicked();
    Glide();
    Check("play_menu_help");
    ExpectCovered("OnePlayerInfoDialog", "PlayMenu");
    Dialog("OnePlayerInfoDialog").BottomButtonPressed();
    home->OnPlayMenuBackClicked();
    Glide();

    home->OnMenuClicked();
    Glide();
    Check("settings");
    home->ShowResetProgressDialog();
    Glide();
    Check("reset_dialog");
    ExpectCovered("ResetProgressDialog", "HomeMenu");
    Dialog("ResetProgressDialog").BottomButtonPressed();
    Glide();
    home->OnAboutClicked();
    Glide();
    Check("about");
}

// The player's athlete stands in sight on the title, once the camera has reached its default view.
TEST_P(HomeLayout, TheTitleLeavesTheAthleteInSight) {
    Glide();
    Check("title_default_view");
    ExpectAthleteInSight("title", "TitlePanel");
}

TEST_P(HomeLayout, TheCharacterPanelFitsBesideTheAthlete) {
    home->OnMenuClicked();
    Glide();
    home->OnCharacterClicked();
    Glide();
    Check("character");
    ExpectAthleteInSight("character");

    engine::GameObject::Find("FaceCarousel")->GetComponent<UICarousel>()->NextItem();
    Glide();
    Check("character_face");
    ExpectAthleteInSight("character_face");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeLayout,
                         ::testing::Values(ScreenSize{"800x600", 800, 600}, ScreenSize{"1280x720", 1280, 720},
                                           ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"720x1280", 720, 1280}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

}  // namespace
}  // namespace game
