/*
 * Keeps a list of the enabled controls, works out from their on-screen boxes where navigation
 * goes, and turns each control's state into a tint. A move enters at OnMove, which asks
 * FindSelectable for a target and hands it to the event system through Select. The selected and
 * pressed flags change only in the event handlers and in OnDisable, and RefreshTint later reads
 * them to pick a colour. Awake and OnDestroy pair up to hold a place in the RectTransform's parts,
 * while OnEnable and OnDisable pair up to hold one in the list that navigation searches.
 */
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
#include <cmath>

namespace engine {

// Stands ahead of Describe because a specialisation has to be declared before the first use that
// would instantiate the template.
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
// A static inside the function is built at the first call, so the list exists whatever order other
// static objects start in. It holds plain pointers in the order of enabling, which says nothing
// about screen position, so the searches below compare boxes themselves.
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
    // None gives a zero vector. In FindAutomatic every candidate then measures 0 ahead and is
    // rejected, so the result is null.
    return {};
}

// The on-screen box of a rectangle: lower-left and upper-right corners.
struct Box {
    Vector2 min, max;
    Vector2 Center() const { return (min + max) * 0.5f; }
};

// Encloses all four corners, so a rotated rectangle gets a larger upright box: a square of side 2
// turned by 45 degrees measures about 2.83 each way. Starting from a corner rather than from zero
// keeps the origin out of the box.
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

Box BoxOf(const Selectable& s) { return ScreenBox(RectTransform::Require(s.gameObject())); }

// A box's extent on one axis.
struct Span {
    float min, max;
    // The comparisons are strict, so spans that only touch do not overlap: 0 to 10 and 10 to 20
    // count as separate rows or columns.
    bool Overlaps(Span other) const { return min < other.max && other.min < max; }
    // Zero when the spans overlap or touch. From 0 to 10 against 15 to 20 the gap is 5, and it is
    // the same measured the other way round.
    float GapTo(Span other) const { return std::max({0.0f, other.min - max, min - other.max}); }
};

Span Columns(const Box& box) { return {box.min.x, box.max.x}; }
Span Rows(const Box& box) { return {box.min.y, box.max.y}; }

bool Below(const GameObject& object, const GameObject* root) {
    return !root || object.transform().IsChildOf(&root->transform());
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

// The parts list holds plain pointers, so the entry made in Awake has to go before this object
// does.
void Selectable::OnDestroy() { RectTransform::RemovePart<Selectable>(*this); }

void Selectable::Awake() {
    RectTransform::AddPart<Selectable>(*this);
    // A graphic that is already set is kept; the object's own one is only the fallback.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Registered().push_back(this); }

void Selectable::OnDisable() {
    // Leaves the list first, so a search started by the selection change below cannot find this
    // control.
    std::erase(Registered(), this);
    SceneChanges::Set(_pressed, false);
    EventSystem* events = EventSystem::Current();
    if (events && events->CurrentSelectedGameObject() == &gameObject()) events->SetSelectedGameObject(nullptr);
    // Cleared here as well, because the branch above is skipped when there is no current event
    // system or it has another object selected.
    SceneChanges::Set(_selected, false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

bool Selectable::IsNavigationTarget() const {
    // The control's own conditions come first, so the canvas groups are looked up only for
    // controls that pass them.
    if (!IsActiveAndEnabled() || _navigation == NavigationMode::None || !_interactable) return false;
    const CanvasGroup::Effect groups = CanvasGroup::EffectOn(gameObject());
    return groups.interactable && groups.alpha > 0 && Below(gameObject(), CanvasGroup::ModalScope());
}

Selectable* Selectable::FirstNavigationTarget(const GameObject* root) {
    Selectable* first = nullptr;
    Box firstBox{};
    for (Selectable* s : Registered()) {
        if (!Below(s->gameObject(), root) || !s->IsNavigationTarget()) continue;
        const Box box = BoxOf(*s);
        const bool sameRow = Rows(box).Overlaps(Rows(firstBox));
        // Rows that overlap are compared by x, others by height. With centres (200, 100) and (50,
        // 95) and both 20 high, the rows overlap and the second wins for being further left,
        // though it is slightly lower. While `first` is null, `sameRow` comes from an empty box
        // and is not used.
        if (!first || (sameRow ? box.Center().x < firstBox.Center().x : box.Center().y > firstBox.Center().y)) {
            first = s;
            firstBox = box;
        }
    }
    return first;
}

// Replaces all four references at once; a null one means that a move in that direction goes
// nowhere.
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
    // Assigning the reference does not go through SceneChanges::Set as the flags do, so the change
    // is reported here.
    SceneChanges::Changed();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    SceneChanges::Set(_pressed, true);
    // A control with navigation None still shows the press but leaves the selection where it was.
    if (_navigation != NavigationMode::None) Select();
}

// Has no interactable test, unlike the press: a control switched off while held down must still
// lose its pressed state.
void Selectable::OnPointerUp(PointerEventData&) { SceneChanges::Set(_pressed, false); }

void Selectable::OnSelect() { SceneChanges::Set(_selected, true); }
void Selectable::OnDeselect() { SceneChanges::Set(_selected, false); }

void Selectable::OnMove(MoveDirection direction) {
    // With no target the selection stays where it is.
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
    // An explicit target that cannot be reached now gives null; the search neither passes through
    // it to its own neighbours nor falls back to the automatic one.
    return target && target->IsNavigationTarget() ? target : nullptr;
}

// Candidates lie ahead of this control's leading edge. Left and right keep to the controls that
// share its row when there are any; otherwise they look only at controls wholly past that edge,
// so that a wide control in the row above is not "to the right". Then, and for up and down, the
// move goes to the nearest line ahead (the row, or for left and right the column, of the nearest
// candidate), and in it to the control nearest across the direction. Ties go to the first in
// reading order.
Selectable* Selectable::FindAutomatic(Vector2 direction) const {
    const Box own = BoxOf(*this);
    const Vector2 half = (own.max - own.min) * 0.5f;
    // The middle of the side facing the move: centre (100, 50), size 80 by 20 and a move right
    // give (140, 50).
    const Vector2 edge = own.Center() + Vector2{direction.x * half.x, direction.y * half.y};
    const bool horizontal = direction.x != 0;
    // Distance from that edge to the candidate's centre along the move; zero or less is not ahead.
    // With the edge at x = 140, a centre at 150 measures 10 and one at 130 measures -10.
    auto ahead = [&](const Box& box) { return Vector2::Dot(direction, box.Center() - edge); };
    // Always true for up and down. For left and right it asks for a real gap between the columns,
    // so touching is not enough.
    auto wholly = [&](const Box& box) { return !horizontal || Columns(box).GapTo(Columns(own)) > 0; };
    auto lineOf = [horizontal](const Box& box) { return horizontal ? Columns(box) : Rows(box); };
    auto across = [&](const Box& box) { return horizontal ? Rows(box).GapTo(Rows(own)) : Columns(box).GapTo(Columns(own)); };

    // The best candidate ahead whose `line` overlaps `target`, by `measure`.
    auto best = [&](auto line, Span target, auto measure, bool mustBeWhollyAhead) {
        Selectable* found = nullptr;
        float foundMeasure = 0, foundOrder = 0;
        for (Selectable* s : Registered()) {
            if (s == this || !s->IsNavigationTarget()) continue;
            const Box box = BoxOf(*s);
            if (ahead(box) <= 0 || !line(box).Overlaps(target) || (mustBeWhollyAhead && !wholly(box))) continue;
            const float m = measure(box);
            // Smaller comes first in reading order. As y grows upwards it is negated: centres at
            // 300 and 200 give -300 and -200, so the upper one wins a tie.
            const float order = horizontal ? -box.Center().y : box.Center().x;
            if (!found || m < foundMeasure || (m == foundMeasure && order < foundOrder)) {
                found = s;
                foundMeasure = m;
                foundOrder = order;
            }
        }
        return found;
    };
    if (horizontal)
        if (Selectable* inRow = best(Rows, Rows(own), ahead, false)) return inRow;
    // The infinite span lets every line through, so this pass finds the nearest candidate ahead
    // wherever it lies across the move. The next pass keeps to that candidate's line and may pick
    // another control in it: going down, one straight below has a gap of 0 and beats a nearer one
    // off to the side.
    const Selectable* nearest = best(lineOf, Span{-INFINITY, INFINITY}, ahead, true);
    return nearest ? best(lineOf, lineOf(BoxOf(*nearest)), across, true) : nullptr;
}

void Selectable::RefreshTint(bool groupsAllowInteraction) {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    Color tint = _normalColor;
    // The order sets the priority: disabled hides pressed, and pressed hides selected. The caller
    // supplies the groups' verdict, so only the control's own switch is tested here.
    if (!_interactable || !groupsAllowInteraction) tint = _disabledColor;
    else if (_pressed) tint = _pressedColor;
    else if (_selected) tint = _selectedColor;
    graphic->SetTint(tint);
}

}  // namespace engine
