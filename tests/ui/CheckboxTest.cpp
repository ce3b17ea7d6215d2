/*
 * Checks that a checkbox shows the sprite of its state on an image below it, and that only
 * toggling, not SetIsOn, tells the listeners.
 */
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/Checkbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(Checkbox, WritingIsOnShowsTheSpriteSilentlyAndToggleReportsTheNewState) {
    engine::test::World world;
    engine::test::UiKit ui;
    // No texture is needed, as the test compares only the sprites' addresses.
    engine::Sprite on(nullptr, {0, 0, 8, 8}), off(nullptr, {8, 0, 8, 8});
    // Made without an image of its own, so the checkbox has to find the one on the child.
    engine::GameObject& box = ui.Element("HapticsButton", nullptr, {}, {60, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    auto* image = ui.Element("Icon", &box, {}, {50, 50}).GetComponent<engine::Image>();  // the image sits below
    box.AddComponent<engine::Button>();
    // Added the way a scene file sets it: sprites before creation.
    box.SetActive(false);
    // Added while the box is inactive, so both sprites are in place when activation first shows
    // the off state.
    auto* checkbox = box.AddComponent<Checkbox>();
    checkbox->OnSprite = &on;
    checkbox->OffSprite = &off;
    box.SetActive(true);
    EXPECT_FALSE(checkbox->IsOn());
    EXPECT_EQ(image->GetSprite(), &off);

    std::vector<bool> changes;
    checkbox->OnCheckboxChanged.AddListener([&](bool value) { changes.push_back(value); });
    checkbox->SetIsOn(true);
    EXPECT_EQ(image->GetSprite(), &on);
    EXPECT_TRUE(changes.empty());
    // Back to off without a report, so the two toggles below give exactly true, then false.
    checkbox->SetIsOn(false);

    checkbox->Toggle();
    EXPECT_EQ(image->GetSprite(), &on);
    checkbox->OnMessage("Toggle");  // the button's click, as a scene binds it
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(image->GetSprite(), &off);
}

}  // namespace
}  // namespace game
