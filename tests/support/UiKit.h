#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <string>

namespace engine {
class Canvas;
class EventSystem;
class RectTransform;
}  // namespace engine

namespace engine::test {

// A screen of the given size with a canvas ("Canvas", scale factor 1 unless a scaler is added)
// and an event system, for UI tests inside a World. Puts the screen back as it found the
// defaults (1280 x 720, no dpi, no overrides) when it goes.
class UiKit {
public:
    explicit UiKit(int screenWidth = 1280, int screenHeight = 720);
    ~UiKit();
    UiKit(const UiKit&) = delete;
    UiKit& operator=(const UiKit&) = delete;

    GameObject& CanvasObject() { return *_canvas; }
    engine::Canvas& Canvas();
    engine::EventSystem& Events();

    // A child of `parent` (the canvas when null) with a RectTransform laid out by the arguments
    // and, unless `image` is false, a white Image that catches pointers.
    GameObject& Element(const std::string& name, GameObject* parent, Vector2 anchoredPosition, Vector2 size,
                        Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}, bool image = true);
    // Press and release at a screen point.
    void Click(Vector2 screenPoint, int pointerId = 0);
    // Press at `from`, move to each point, release at the last.
    void Drag(Vector2 from, std::initializer_list<Vector2> path, int pointerId = 0);
    // The screen point at the centre of an element's rectangle.
    static Vector2 CenterOf(GameObject& element);

private:
    GameObject* _canvas;
    GameObject* _events;
};

}  // namespace engine::test
