#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/render/ScreenBatch.h"

#include <vector>

namespace engine {

class Graphic;
class GameObject;
class RectTransform;

// A screen-space UI root. It covers the screen: its rectangle is the screen divided by the
// scale factor of the CanvasScaler on its object (1 without one), its Transform sits at the
// screen's centre scaled by that factor, so world units below it are screen pixels. Each
// layout places every rectangle below it, folds in the canvas groups and gathers its graphics
// in drawing order. Canvases draw by `SortingOrder` (higher on top). A canvas object should
// be a root; a canvas below another canvas is just part of that one.
class Canvas final : public Component, public ScreenLayer {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    float ScaleFactor() const;
    // The screen in pixels.
    engine::Rect PixelRect() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas();

    // A graphic as the last layout found it: where it is, how opaque, whether pointers hit it.
    struct Element {
        Graphic* graphic;
        Matrix2D toWorld;
        engine::Rect rect;
        float alpha;  // of the canvas groups above it
        bool blocksRaycasts;
    };
    void LayOut();
    const std::vector<Element>& Elements() const { return _elements; }
    // The topmost graphic of the last layout that catches pointers at a screen point; null for none.
    Graphic* Raycast(Vector2 screenPoint) const;

    // Draws the graphics of the last layout, over the world.
    int ScreenOrder() const override { return _sortingOrder; }
    void DrawScreen(ScreenBatch& batch) override;

    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();
    // `rectTransform` is the object's (null for an object without one).
    void Visit(GameObject& object, RectTransform* rectTransform, const engine::Rect& parentRect, const Matrix2D& parentToWorld,
               const CanvasGroup::Effect& groups);

    int _sortingOrder = 0;
    std::vector<Element> _elements;
    std::vector<Ref<GameObject>> _resized;
};

}  // namespace engine
