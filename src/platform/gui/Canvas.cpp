#include "platform/gui/Canvas.h"

#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventDispatch.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Selectable.h"
#include "platform/render/RenderSystem.h"

#include <cmath>

namespace engine {

void Canvas::Describe(Fields& f) { f("SortingOrder", _sortingOrder); }
ENGINE_REGISTER_COMPONENT(Canvas);

// Sized from the start, so that the elements below it read their real sizes at their creation.
void Canvas::Awake() {
    if (IsRootCanvas()) FitToScreen();
    else RectTransform::Require(gameObject());
}

void Canvas::OnEnable() {
    if (auto* gui = Engine::Current().Get<GuiSystem>()) gui->AddCanvas(this);
    if (auto* render = Engine::Current().Get<RenderSystem>()) render->AddScreenLayer(this);
}

void Canvas::OnDisable() {
    if (auto* gui = Engine::Current().Get<GuiSystem>()) gui->RemoveCanvas(this);
    if (auto* render = Engine::Current().Get<RenderSystem>()) render->RemoveScreenLayer(this);
    _elements.clear();
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = transform().Parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().Parent(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1.0f;
}

engine::Rect Canvas::PixelRect() const { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

void Canvas::FitToScreen() {
    // Centred, scaled so that the rectangle is the screen in canvas units.
    const float scale = ScaleFactor();
    const engine::Rect screen = PixelRect();
    RectTransform& rect = RectTransform::Require(gameObject());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({screen.width / scale, screen.height / scale});
    rect.SetAnchoredPosition({screen.width * 0.5f, screen.height * 0.5f});
    if (transform().LocalScale() != Vector3(scale, scale, 1)) transform().SetLocalScale({scale, scale, 1});
}

void Canvas::LayOut() {
    _elements.clear();
    _resized.clear();
    if (!IsActiveAndEnabled()) return;
    if (IsRootCanvas()) FitToScreen();

    Transform* parent = transform().Parent();
    for (Transform* above = parent; above; above = above->Parent()) above->CountChanges();
    const Matrix2D parentToWorld = parent ? parent->LocalToWorld() : Matrix2D{};
    const CanvasGroup::Effect above = parent ? CanvasGroup::EffectOn(parent->gameObject()) : CanvasGroup::Effect{};
    Visit(gameObject(), GetComponent<RectTransform>(), {}, parentToWorld, above);

    // Size notices go out after the pass, so their handlers see a whole layout.
    for (auto& object : _resized) ExecuteEvent<IRectSizeChangedHandler>(object.Get(), [](IRectSizeChangedHandler& h) { h.OnRectSizeChanged(); });
}

void Canvas::Visit(GameObject& object, RectTransform* rectTransform, const engine::Rect& parentRect, const Matrix2D& parentToWorld,
                   const CanvasGroup::Effect& above) {
    if (!object.ActiveInHierarchy()) return;
    Transform& t = object.transform();
    t.CountChanges();  // the next layout needs to know of its changes
    // An object without a rectangle carries no UI parts; its children lay out in an empty one.
    if (!rectTransform) {
        const Matrix2D toWorld = parentToWorld * Matrix2D::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        for (Transform* child : t.Children()) Visit(child->gameObject(), child->gameObject().GetComponent<RectTransform>(), {}, toWorld, above);
        return;
    }
    // The canvas itself was placed already; every other rectangle is laid out in its parent's,
    // which moves its Transform before its place on screen is taken.
    const engine::Rect rect = &object == &gameObject() ? rectTransform->Rect() : rectTransform->LayOut(parentRect);
    const Matrix2D toWorld = parentToWorld * rectTransform->LocalMatrix();
    if (rectTransform->TakeSizeChange({rect.width, rect.height})) _resized.emplace_back(&object);
    const RectTransform::Parts& parts = rectTransform->UiParts();
    CanvasGroup::Effect groups = above;
    for (CanvasGroup* g : parts.groups) groups = g->Apply(groups);
    for (HorizontalLayoutGroup* row : parts.rows)
        if (row->Enabled()) row->Arrange(rect);
    for (Graphic* graphic : parts.graphics)
        if (graphic->Enabled()) _elements.push_back({graphic, toWorld, rect, groups.alpha, groups.blocksRaycasts});
    for (Selectable* selectable : parts.selectables)
        if (selectable->Enabled()) selectable->RefreshTint(groups.interactable);
    const std::vector<Transform*>& children = t.Children();
    const std::vector<RectTransform*>& childRects = rectTransform->ChildRects();
    for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), childRects[i], rect, toWorld, groups);
}

Graphic* Canvas::Raycast(Vector2 screenPoint) const {
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        // A target scaled to nothing covers no point.
        if (!it->blocksRaycasts || !it->graphic->RaycastTarget() || !it->toWorld.IsInvertible()) continue;
        // Inverted here rather than at every layout: pointers hit far less often than frames lay out.
        const Vector2 p = it->toWorld.Inverse().Apply(Vector3(screenPoint));
        const engine::Rect& r = it->rect;
        if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) return it->graphic;
    }
    return nullptr;
}

void Canvas::DrawScreen(ScreenBatch& batch) {
    if (!IsRootCanvas()) return;
    for (const Element& e : _elements) {
        GraphicPlacement placement;
        const engine::Rect& r = e.rect;
        const Vector2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
        for (int i = 0; i < 4; ++i) placement.corners[i] = e.toWorld.Apply(Vector3(local[i]));
        placement.scale = std::sqrt(std::fabs(e.toWorld.a * e.toWorld.d - e.toWorld.b * e.toWorld.c));
        placement.alpha = e.alpha;
        e.graphic->DrawOn(batch, placement);
    }
}

}  // namespace engine
