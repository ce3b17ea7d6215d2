#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::test {

// A screen rectangle, pixels from the lower-left corner.
struct ScreenBox {
    float left, bottom, right, top;
    bool Overlaps(const ScreenBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Contains(const ScreenBox& o) const { return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top; }
};

ScreenBox BoxOf(const RectTransform& rect);

// Every image and text drawn at or below `root` (active, enabled, not faded out by its colour
// or a canvas group), with its object's name.
std::vector<std::pair<std::string, ScreenBox>> DrawnBoxes(GameObject& root);

// Expects everything drawn at or below `root` inside the screen's safe area.
void ExpectInsideSafeArea(GameObject& root);

}  // namespace engine::test
