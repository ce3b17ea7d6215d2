/*
 * Builds a carousel from inline scene data, hangs it under the kit's canvas and clicks its arrows
 * at their screen positions. It compares the label, the index and the list of raised changes, to
 * tell clicks from writes made by code.
 */
#include "platform/core/SceneBuild.h"
#include "platform/gui/Text.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/UICarousel.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(UICarousel, ArrowsWrapAroundAndWritingTheIndexRaisesNothing) {
    engine::test::World world;
    engine::test::UiKit ui;
    engine::SceneBuild build("inline", engine::SceneBuild::Kind::Scene);
    build.BuildObjects(nlohmann::json::parse(R"([
        {"name": "FaceCarousel", "components": [
            {"type": "RectTransform", "SizeDelta": [400, 80]},
            {"type": "UICarousel", "_items": ["None", "Walrus", "Villain", "Goatee"]}],
         "children": [
            {"name": "ButtonLeft", "components": [
                {"type": "RectTransform", "AnchoredPosition": [-160, 0], "SizeDelta": [80, 80]}, {"type": "Image"}, {"type": "Button"}]},
            {"name": "ButtonRight", "components": [
                {"type": "RectTransform", "AnchoredPosition": [160, 0], "SizeDelta": [80, 80]}, {"type": "Image"}, {"type": "Button"}]},
            {"name": "Label", "components": [{"type": "RectTransform", "SizeDelta": [240, 80]}, {"type": "Text", "Text": "Face"}]}]}
    ])"), "/objects", nullptr);
    engine::GameObject& object = *build.Finish()[0];
    // Passing false keeps the local placement from the data instead of the world position. The
    // canvas has to be the parent before the buttons can be clicked.
    object.transform().SetParent(&ui.CanvasObject().transform(), false);
    auto* carousel = object.GetComponent<UICarousel>();
    auto* label = object.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    std::vector<int> changes;
    carousel->OnCarouselChanged.AddListener([&](int index) { changes.push_back(index); });
    world.Step();
    EXPECT_EQ(label->GetText(), "Face") << "the scene's text stays until something is shown";

    const engine::Vector2 left = engine::test::UiKit::CenterOf(object.transform().Find("ButtonLeft")->gameObject());
    const engine::Vector2 right = engine::test::UiKit::CenterOf(object.transform().Find("ButtonRight")->gameObject());
    ui.Click(left);
    EXPECT_EQ(label->GetText(), "Goatee");
    ui.Click(right);
    EXPECT_EQ(label->GetText(), "None");
    // Moves the index without an entry in `changes`, and the next click goes on from here.
    carousel->SetCurrentIndex(3);
    EXPECT_EQ(label->GetText(), "Goatee");
    ui.Click(right);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    // Left from 0 wraps to 3, right wraps to 0, the written 3 is missing, and right from 3 gives
    // the second 0.
    EXPECT_EQ(changes, (std::vector<int>{3, 0, 0}));

    carousel->SetCurrentIndex(4);  // not an item: refused
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_EQ(label->GetText(), "None");
}

}  // namespace
}  // namespace game
