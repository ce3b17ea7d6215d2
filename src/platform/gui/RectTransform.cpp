/*
 * Turns anchors, pivot, anchored position and size into a rectangle and a local position for the
 * Transform. The Transform can also be moved directly, so the last position written is remembered:
 * Sync compares against it to take in such a move, and Push writes the place the fields give.
 * Rectangles are in local space with the pivot at the origin, and their size depends on the
 * parent's rectangle.
 */
#include "platform/gui/RectTransform.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneChanges.h"

#include <cmath>

namespace engine {

namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Offsets are kept as an anchored position and a size, so an offset read back after it was
// written can come out a rounding step off. A difference that small is no move: writing it
// would count a layout change at every layout and the UI would never settle.
bool IsRoundingNoise(Vector2 change) {
    constexpr float tolerance = 1e-3f;  // pixels
    return std::abs(change.x) <= tolerance && std::abs(change.y) <= tolerance;
}
}  // namespace

RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& f) {
    f("AnchorMin", _anchorMin);
    f("AnchorMax", _anchorMax);
    f("Pivot", _pivot);
    f("AnchoredPosition", _anchoredPosition);
    f("SizeDelta", _sizeDelta);
}
ENGINE_REGISTER_COMPONENT(RectTransform);

// Walks up the hierarchy through Rect. Without a parent, or with one that has no RectTransform,
// the result is an empty rectangle, and the size is then the size delta alone.
engine::Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    if (!parent) return {};
    const auto* rect = parent->gameObject().GetComponent<RectTransform>();
    return rect ? rect->Rect() : engine::Rect{};
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 220, and a
// pivot of 0.5 puts x at -110.
engine::Rect RectTransform::RectIn(const engine::Rect& parent) const {
    const float w = parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    const float h = parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

// The point, in the parent's space, that the anchored position is measured from: between the
// anchors in the proportion of the pivot.
Vector2 RectTransform::ReferenceIn(const engine::Rect& parent) const {
    return {parent.x + parent.width * Mathf::LerpUnclamped(_anchorMin.x, _anchorMax.x, _pivot.x),
            parent.y + parent.height * Mathf::LerpUnclamped(_anchorMin.y, _anchorMax.y, _pivot.y)};
}

void RectTransform::Sync(const engine::Rect& parent) const {
    // Before the first write the fields decide, and the Transform's x and y are replaced.
    if (!_writtenLocal) {
        Push(parent);
        return;
    }
    const Vector2 local = transform().LocalPosition();
    if (local != *_writtenLocal) {
        // If 30 was last written and the Transform now says 50, with the reference at 0, the
        // anchored position becomes 50. A resized parent alone does not get here, so the anchored
        // position survives it.
        _anchoredPosition = local - ReferenceIn(parent);
        _writtenLocal = local;
    }
}

void RectTransform::Push(const engine::Rect& parent) const {
    const Vector2 local = ReferenceIn(parent) + _anchoredPosition;
    Transform& t = transform();
    const Vector3 current = t.LocalPosition();
    if (current.x != local.x || current.y != local.y) t.SetLocalPosition({local.x, local.y, current.z});
    _writtenLocal = local;
}

// Every change first takes in a move of the Transform made since the last write, then writes
// the new place, so the anchored position and the Transform never disagree for long.
void RectTransform::SetAnchorMin(Vector2 anchor) {
    const engine::Rect parent = ParentRect();
    Sync(parent);
    SceneChanges::Set(_anchorMin, anchor);
    Push(parent);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const engine::Rect parent = ParentRect();
    Sync(parent);
    SceneChanges::Set(_anchorMax, anchor);
    Push(parent);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const engine::Rect parent = ParentRect();
    Sync(parent);
    SceneChanges::Set(_pivot, pivot);
    Push(parent);
}

// No Sync or Push is needed, as the size plays no part in the local position.
void RectTransform::SetSizeDelta(Vector2 size) { SceneChanges::Set(_sizeDelta, size); }

Vector2 RectTransform::AnchoredPosition() const {
    Sync(ParentRect());
    return _anchoredPosition;
}

// No Sync first: the new position replaces whatever the Transform was moved to.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    SceneChanges::Set(_anchoredPosition, position);
    Push(ParentRect());
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(_sizeDelta, _pivot); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    // OffsetMin also syncs, so the anchored position used directly below is up to date.
    const Vector2 change = offset - OffsetMin();
    if (IsRoundingNoise(change)) return;
    // Moves the lower-left corner and leaves the upper-right in place. With width 100, pivot 0.5
    // and position 0, changing the offset from -50 to -30 gives width 80 and position 10, so the
    // other offset stays at 50.
    SceneChanges::Set(_sizeDelta, _sizeDelta - change);
    SetAnchoredPosition(_anchoredPosition + Scale(change, Vector2::One() - _pivot));
}

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Scale(_sizeDelta, Vector2::One() - _pivot); }

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    if (IsRoundingNoise(change)) return;
    // The mirror case: the size grows by the change and the pivot's share of it moves the
    // position, so the lower-left corner stays.
    SceneChanges::Set(_sizeDelta, _sizeDelta + change);
    SetAnchoredPosition(_anchoredPosition + Scale(change, _pivot));
}

engine::Rect RectTransform::Rect() const { return RectIn(ParentRect()); }

// Solves RectIn for the size delta: a size of 220 between anchors that span 200 gives 20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const engine::Rect parent = ParentRect();
    Vector2 sizeDelta = _sizeDelta;
    if (axis == Axis::Horizontal) sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    SceneChanges::Set(_sizeDelta, sizeDelta);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    const Matrix2D toWorld = transform().LocalToWorld();
    // A scale of zero on an axis is such a case; localPoint is then left untouched.
    if (!toWorld.IsInvertible()) return false;
    localPoint = toWorld.Inverse().Apply(Vector3(screenPoint));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 p;
    if (!ScreenPointToLocalPoint(screenPoint, p)) return false;
    const engine::Rect r = Rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const engine::Rect r = Rect();
    const Matrix2D toWorld = transform().LocalToWorld();
    // The same corner order as GraphicPlacement: lower-left, upper-left, upper-right, lower-right.
    corners[0] = toWorld.Apply({r.x, r.y, 0});
    corners[1] = toWorld.Apply({r.x, r.y + r.height, 0});
    corners[2] = toWorld.Apply({r.x + r.width, r.y + r.height, 0});
    corners[3] = toWorld.Apply({r.x + r.width, r.y, 0});
}

engine::Rect RectTransform::LayOut(const engine::Rect& parentRect) {
    // Sync must come first, or Push would overwrite a direct move of the Transform. Push then
    // follows a parent that has changed size.
    Sync(parentRect);
    Push(parentRect);
    return RectIn(parentRect);
}

// Records the starting size, so a first layout that comes to the same size reports no change.
void RectTransform::Awake() {
    const engine::Rect r = Rect();
    _laidOutSize = Vector2{r.width, r.height};
}

bool RectTransform::TakeSizeChange(Vector2 size) {
    const bool changed = _laidOutSize && *_laidOutSize != size;
    // Stored whether or not it changed, so one change is reported once.
    _laidOutSize = size;
    return changed;
}

const Matrix2D& RectTransform::LocalMatrix() {
    const Transform& t = transform();
    // The matrix is rebuilt only when the Transform's version has moved on.
    if (_localMatrixVersion != t.Version()) {
        _localMatrix = Matrix2D::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        _localMatrixVersion = t.Version();
    }
    return _localMatrix;
}

const std::vector<RectTransform*>& RectTransform::ChildRects() {
    if (_childRectsShape != SceneChanges::Shape()) {
        _childRects.clear();
        // A child without a RectTransform leaves a null entry, so indices match the Transform's
        // children and callers must check for null.
        for (const Transform* child : transform().Children()) _childRects.push_back(child->gameObject().GetComponent<RectTransform>());
        _childRectsShape = SceneChanges::Shape();
    }
    return _childRects;
}

}  // namespace engine
