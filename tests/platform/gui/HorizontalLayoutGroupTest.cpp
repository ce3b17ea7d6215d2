/*
 * Checks how a horizontal layout group sets the widths and positions of its children, and that a
 * finished layout stays finished. A world step runs the layout, so sizes are read after a step and
 * not straight after the setters. The second test compares the scene's change counter before and
 * after an idle step.
 */
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/LayoutElement.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/RectTransform.h"
#include "support/UiKit.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HorizontalLayoutGroup, SharesTheRoomLeftByFlexibleWidth) {
    test::World world;
    test::UiKit ui(1000, 500);
    GameObject& row = ui.Element("Row", nullptr, {}, {-20, -20}, {0, 0}, {1, 1}, false);  // 980 x 480, 10 in from each edge
    auto* layout = row.AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    GameObject& fixed = ui.Element("Fixed", &row, {}, {160, 10}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);  // keeps its width
    // Left and Right start with no size of their own, so all their width comes from the shares.
    GameObject& left = ui.Element("Left", &row, {}, {}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    GameObject& right = ui.Element("Right", &row, {}, {}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    left.AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    auto* rightElement = right.AddComponent<LayoutElement>();
    rightElement->SetFlexibleWidth(5);

    world.Step();
    auto width = [](GameObject& o) { return RectTransform::Require(o).Rect().width; };
    auto leftEdge = [](GameObject& o) {
        Vector3 corners[4];
        RectTransform::Require(o).GetWorldCorners(corners);
        return corners[0].x;
    };
    // 980 - 160 - 2 x 20 = 780 shared 1 : 5.
    EXPECT_FLOAT_EQ(width(fixed), 160);
    EXPECT_FLOAT_EQ(width(left), 130);
    EXPECT_FLOAT_EQ(width(right), 650);
    EXPECT_FLOAT_EQ(leftEdge(left), 10 + 160 + 20);
    EXPECT_FLOAT_EQ(leftEdge(right), 10 + 160 + 20 + 130 + 20);
    // Right was given no height and takes the row's.
    EXPECT_FLOAT_EQ(RectTransform::Require(right).Rect().height, 480);

    // 780 at 1 : 2 is 260 and 520; the new flexible width must by itself bring about another
    // layout.
    rightElement->SetFlexibleWidth(2);
    world.Step();
    EXPECT_FLOAT_EQ(width(left), 260);
    EXPECT_FLOAT_EQ(width(right), 520);
}

// A layout that moved nothing leaves the UI settled; offsets that came back a rounding step off
// counted a change at every layout, so the row was laid out again every frame.
TEST(HorizontalLayoutGroup, SettlesAtAnyRowWidth) {
    for (int rowWidth = 300; rowWidth <= 900; rowWidth += 7) {
        SCOPED_TRACE(rowWidth);
        test::World world;
        test::UiKit ui(rowWidth, 200);
        GameObject& row = ui.Element("Row", nullptr, {}, {-13, -20}, {0, 0}, {1, 1}, false);
        auto* layout = row.AddComponent<HorizontalLayoutGroup>();
        // Spacing and shares that rarely divide evenly: at 300 the row is 287 wide, and less 14.6
        // for two gaps leaves 272.4 to split over 4.7.
        layout->SetSpacing(7.3f);
        for (float flexible : {1.0f, 3.0f, 0.7f}) {
            GameObject& cell = ui.Element("Cell", &row, {}, {}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
            cell.AddComponent<LayoutElement>()->SetFlexibleWidth(flexible);
        }
        // Two steps to come to rest; the idle step after them must leave the counter where it is.
        world.Step(2);
        const uint64_t settled = SceneChanges::Any();
        world.Step();
        EXPECT_EQ(SceneChanges::Any(), settled);
    }
}

}  // namespace
}  // namespace engine
