#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/LayoutElement.h"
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
    EXPECT_FLOAT_EQ(RectTransform::Require(right).Rect().height, 480);

    rightElement->SetFlexibleWidth(2);
    world.Step();
    EXPECT_FLOAT_EQ(width(left), 260);
    EXPECT_FLOAT_EQ(width(right), 520);
}

}  // namespace
}  // namespace engine
