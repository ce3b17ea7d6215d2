#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class CanvasGroup;
class Graphic;
class HorizontalLayoutGroup;
class Selectable;

// The rectangle of a UI object, laid out in its parent's rectangle. The anchors are fractions
// of the parent's rectangle; the pivot is a fraction of this one; the anchored position is the
// pivot's offset from the anchor reference point (the point of the anchor rectangle at the
// pivot's fractions); the size delta is how much larger than the anchor rectangle this one is.
//
// The object's Transform keeps working: its local x and y are the pivot's place in the parent's
// local space (parent pivot at 0, 0), so rotation, scale and world positions behave as for any
// object. The canvas layout writes them from the anchored position; moving the Transform moves
// the anchored position with it. A root canvas's world units are screen pixels.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The object's RectTransform, added when it has none.
    static RectTransform& Require(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // Lower-left corner relative to the lower-left anchor, and upper-right corner relative to
    // the upper-right anchor (negative values are insets of a stretched rectangle).
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in this object's local space: the pivot is at (0, 0).
    engine::Rect Rect() const;
    // Sets the width or height keeping the anchors (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The screen point in this rectangle's local space (pivot at 0, 0). Screen-space canvases
    // need no camera, so the point always maps; false only if the transform is degenerate.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Lower-left, upper-left, upper-right, lower-right in world space.
    void GetWorldCorners(Vector3 corners[4]) const;

    void Describe(Fields& f) override;

    // Layout side (the canvas): lays this rectangle out in `parentRect` and returns its rectangle.
    engine::Rect LayOut(const engine::Rect& parentRect);
    // True when the size differs from the one seen by the previous layout, or at the first
    // layout from the one at its creation.
    bool TakeSizeChange(Vector2 size);
    // The Transform's local matrix, worked out again only after the Transform changes.
    const Matrix2D& LocalMatrix();
    // The RectTransform of each child in order (null for a child without one), looked up
    // again only after the scene's shape changes.
    const std::vector<RectTransform*>& ChildRects();

    // The UI parts of this object, which register here from their creation to their end, so
    // the layout finds them without searching the object's components.
    struct Parts {
        std::vector<CanvasGroup*> groups;
        std::vector<HorizontalLayoutGroup*> rows;
        std::vector<Graphic*> graphics;
        std::vector<Selectable*> selectables;
    };
    const Parts& UiParts() const { return _parts; }
    template <class T>
    static void AddPart(T& part);
    template <class T>
    static void RemovePart(T& part);

protected:
    void Awake() override;

private:
    engine::Rect ParentRect() const;
    engine::Rect RectIn(const engine::Rect& parentRect) const;
    Vector2 ReferenceIn(const engine::Rect& parentRect) const;
    // Takes a move of the Transform into the anchored position, or writes the anchored position
    // to a Transform that has not been laid out yet.
    void Sync(const engine::Rect& parentRect) const;
    void Push(const engine::Rect& parentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition;
    mutable std::optional<Vector2> _writtenLocal;  // local x, y as last written to the Transform
    std::optional<Vector2> _laidOutSize;
    Parts _parts;
    Matrix2D _localMatrix;
    std::optional<unsigned> _localMatrixVersion;  // the Transform's version it was worked out at
    std::vector<RectTransform*> _childRects;
    std::optional<uint64_t> _childRectsShape;  // SceneChanges::Shape() when they were looked up

    static std::vector<CanvasGroup*>& ListOf(Parts& p, CanvasGroup*) { return p.groups; }
    static std::vector<HorizontalLayoutGroup*>& ListOf(Parts& p, HorizontalLayoutGroup*) { return p.rows; }
    static std::vector<Graphic*>& ListOf(Parts& p, Graphic*) { return p.graphics; }
    static std::vector<Selectable*>& ListOf(Parts& p, Selectable*) { return p.selectables; }
};

template <class T>
void RectTransform::AddPart(T& part) {
    ListOf(Require(part.gameObject())._parts, &part).push_back(&part);
}

template <class T>
void RectTransform::RemovePart(T& part) {
    if (auto* rect = part.gameObject().template GetComponent<RectTransform>()) std::erase(ListOf(rect->_parts, &part), &part);
}

}  // namespace engine
