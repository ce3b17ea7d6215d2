/*
 * Builds a small UI by hand and sends pointer events straight to its event system, with no input
 * device and no frame run in between. The destructor resets only the screen; the canvas and event
 * objects are left to the engine.
 */
#include "support/UiKit.h"

#include "platform/app/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

namespace engine::test {

UiKit::UiKit(int screenWidth, int screenHeight) {
    Screen::SetSize(screenWidth, screenHeight);
    _canvas = GameObject::Create("Canvas");
    _canvas->AddComponent<engine::Canvas>();
    _events = GameObject::Create("EventSystem");
    _events->AddComponent<EventSystem>();
}

UiKit::~UiKit() {
    Screen::SetSize(1280, 720);
    Screen::SetDpi(0);
    Screen::ResetOverrides();
}

engine::Canvas& UiKit::Canvas() { return *_canvas->GetComponent<engine::Canvas>(); }
EventSystem& UiKit::Events() { return *_events->GetComponent<EventSystem>(); }

// With the default anchors, a zero position puts the element at the middle of the canvas: (640,
// 360) on a 1280 x 720 screen.
GameObject& UiKit::Element(const std::string& name, GameObject* parent, Vector2 anchoredPosition, Vector2 size, Vector2 anchorMin,
                           Vector2 anchorMax, bool image) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&(parent ? parent : _canvas)->transform(), false);
    auto& rect = RectTransform::Require(*o);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    if (image) o->AddComponent<Image>();
    return *o;
}

void UiKit::Click(Vector2 screenPoint, int pointerId) {
    Events().PointerDown(pointerId, screenPoint);
    Events().PointerUp(pointerId, screenPoint);
}

void UiKit::Drag(Vector2 from, std::initializer_list<Vector2> path, int pointerId) {
    Events().PointerDown(pointerId, from);
    // Keeps the release at `from` when the path is empty.
    Vector2 last = from;
    for (Vector2 p : path) {
        Events().PointerMove(pointerId, p);
        last = p;
    }
    Events().PointerUp(pointerId, last);
}

Vector2 UiKit::CenterOf(GameObject& element) {
    // Lays out first, so that changes made since the last frame count in the corners read below.
    Engine::Current().Get<GuiSystem>()->LayOut();
    Vector3 corners[4];
    RectTransform::Require(element).GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their mean is the centre: x from 540 to 740 gives 640.
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

}  // namespace engine::test
