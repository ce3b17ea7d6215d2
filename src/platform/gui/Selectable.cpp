#include "platform/gui/Selectable.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EnumField.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>

namespace engine {

template <>
struct FieldCodec<Selectable::NavigationMode> {
    static void Read(const nlohmann::json& j, Selectable::NavigationMode& v, Fields& f) {
        using M = Selectable::NavigationMode;
        static const std::pair<const char*, M> names[] = {
            {"None", M::None}, {"Horizontal", M::Horizontal}, {"Vertical", M::Vertical}, {"Automatic", M::Automatic}, {"Explicit", M::Explicit}};
        ReadEnumByName(j, v, f, names);
    }
};

namespace {
std::vector<Selectable*>& Registered() {
    static std::vector<Selectable*> all;
    return all;
}

Vector2 DirectionVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::None: break;
    }
    return {};
}

// The on-screen box of a rectangle: lower-left and upper-right corners.
struct Box {
    Vector2 min, max;
    Vector2 Center() const { return (min + max) * 0.5f; }
};

Box ScreenBox(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Box box{corners[0], corners[0]};
    for (const Vector3& c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}
}  // namespace

void Selectable::Describe(Fields& f) {
    f("Interactable", _interactable);
    f("Navigation", _navigation);
    f("SelectOnUp", _selectOnUp);
    f("SelectOnDown", _selectOnDown);
    f("SelectOnLeft", _selectOnLeft);
    f("SelectOnRight", _selectOnRight);
    f("TargetGraphic", _targetGraphic);
    f("NormalColor", _normalColor);
    f("PressedColor", _pressedColor);
    f("SelectedColor", _selectedColor);
    f("DisabledColor", _disabledColor);
}
ENGINE_REGISTER_COMPONENT(Selectable);

const std::vector<Selectable*>& Selectable::All() { return Registered(); }

void Selectable::OnDestroy() { RectTransform::RemovePart<Selectable>(*this); }

void Selectable::Awake() {
    RectTransform::AddPart<Selectable>(*this);
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Registered().push_back(this); }

void Selectable::OnDisable() {
    std::erase(Registered(), this);
    SceneChanges::Set(_pressed, false);
    EventSystem* events = EventSystem::Current();
    if (events && events->CurrentSelectedGameObject() == &gameObject()) events->SetSelectedGameObject(nullptr);
    SceneChanges::Set(_selected, false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

void Selectable::SetExplicitNavigation(Selectable* up, Selectable* down, Selectable* left, Selectable* right) {
    _navigation = NavigationMode::Explicit;
    _selectOnUp = up;
    _selectOnDown = down;
    _selectOnLeft = left;
    _selectOnRight = right;
}

// The tint follows at the next layout.
void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    SceneChanges::Changed();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    SceneChanges::Set(_pressed, true);
    if (_navigation != NavigationMode::None) Select();
}

void Selectable::OnPointerUp(PointerEventData&) { SceneChanges::Set(_pressed, false); }

void Selectable::OnSelect() { SceneChanges::Set(_selected, true); }
void Selectable::OnDeselect() { SceneChanges::Set(_selected, false); }

void Selectable::OnMove(MoveDirection direction) {
    if (Selectable* next = FindSelectable(direction)) next->Select();
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (_navigation) {
        case NavigationMode::None: return nullptr;
        case NavigationMode::Horizontal: return horizontal ? FindAutomatic(DirectionVector(direction)) : nullptr;
        case NavigationMode::Vertical: return horizontal ? nullptr : FindAutomatic(DirectionVector(direction));
        case NavigationMode::Automatic: return FindAutomatic(DirectionVector(direction));
        case NavigationMode::Explicit: break;
    }
    Selectable* target = nullptr;
    switch (direction) {
        case MoveDirection::Up: target = _selectOnUp.Get(); break;
        case MoveDirection::Down: target = _selectOnDown.Get(); break;
        case MoveDirection::Left: target = _selectOnLeft.Get(); break;
        case MoveDirection::Right: target = _selectOnRight.Get(); break;
        case MoveDirection::None: break;
    }
    return target && target->IsActiveAndEnabled() && target->IsInteractable() ? target : nullptr;
}

// The best candidate lies ahead of this control's leading edge, near it and close to the line of
// travel: the score is the distance along the direction over the squared distance, with the
// distance across the direction counted double, so that a control in line wins over a nearer
// one off to the side.
Selectable* Selectable::FindAutomatic(Vector2 direction) const {
    const Box own = ScreenBox(RectTransform::Require(gameObject()));
    const Vector2 half = (own.max - own.min) * 0.5f;
    const Vector2 edge = own.Center() + Vector2{direction.x * half.x, direction.y * half.y};
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : Registered()) {
        if (s == this || s->_navigation == NavigationMode::None || !s->IsInteractable()) continue;
        const Vector2 toCandidate = ScreenBox(RectTransform::Require(s->gameObject())).Center() - edge;
        const float ahead = Vector2::Dot(direction, toCandidate);
        if (ahead <= 0) continue;
        const float across = toCandidate.x * direction.y - toCandidate.y * direction.x;
        const float score = ahead / (ahead * ahead + 4 * across * across);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void Selectable::RefreshTint(bool groupsAllowInteraction) {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    Color tint = _normalColor;
    if (!_interactable || !groupsAllowInteraction) tint = _disabledColor;
    else if (_pressed) tint = _pressedColor;
    else if (_selected) tint = _selectedColor;
    graphic->SetTint(tint);
}

}  // namespace engine
