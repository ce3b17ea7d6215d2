/*
 * Folds alpha, interactable and raycast settings down the hierarchy, and picks which modal group
 * holds navigation. Apply does one step of the fold, and EffectOn repeats it from the root down to
 * an object. Enabled modal groups sit in one shared list, which ModalScope filters by their
 * current effect and orders by drawing.
 */
#include "platform/gui/CanvasGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// The enabled modal groups.
std::vector<CanvasGroup*>& ModalGroups() {
    static std::vector<CanvasGroup*> groups;
    return groups;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->Parent(); t = t->Parent()) ++depth;
    return depth;
}

// Whether `a` is drawn after `b`: below it, or after it in the hierarchy.
bool DrawnAfter(const Transform* a, const Transform* b) {
    int depthA = Depth(a), depthB = Depth(b);
    // Lifts the deeper transform to the other's depth; meeting the other on the way means it is an
    // ancestor, which is drawn before what lies below it.
    for (; depthA > depthB; --depthA) {
        if (a->Parent() == b) return true;
        a = a->Parent();
    }
    for (; depthB > depthA; --depthB) {
        if (b->Parent() == a) return false;
        b = b->Parent();
    }
    // Climbs in step until both are siblings, whose indices then decide. For Root/A/X against
    // Root/B, X is first lifted to A, and A is compared with B. Two roots both have a null parent,
    // so the loop ends there too.
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->SiblingIndex() > b->SiblingIndex();
}
}  // namespace

void CanvasGroup::Describe(Fields& f) {
    f("Alpha", _alpha);
    f("Interactable", _interactable);
    f("BlocksRaycasts", _blocksRaycasts);
    f("IgnoreParentGroups", _ignoreParentGroups);
    f("Modal", _modal);
}
ENGINE_REGISTER_COMPONENT(CanvasGroup);

// Listed from Awake to OnDestroy, not just while enabled; Apply passes the effect through
// unchanged for a disabled group.
void CanvasGroup::Awake() { RectTransform::AddPart<CanvasGroup>(*this); }
void CanvasGroup::OnDestroy() { RectTransform::RemovePart<CanvasGroup>(*this); }

void CanvasGroup::OnEnable() {
    auto& groups = ModalGroups();
    if (_modal && std::find(groups.begin(), groups.end(), this) == groups.end()) groups.push_back(this);
}

void CanvasGroup::OnDisable() { std::erase(ModalGroups(), this); }

void CanvasGroup::SetModal(bool modal) {
    if (modal == _modal) return;
    _modal = modal;
    if (!modal) std::erase(ModalGroups(), this);
    else if (IsActiveAndEnabled()) OnEnable();
}

GameObject* CanvasGroup::ModalScope() {
    const Transform* top = nullptr;
    for (const CanvasGroup* group : ModalGroups()) {
        // Worked out at each call, because fading or disabling a group higher up can hide this one
        // without changing the list.
        const Effect effect = EffectOn(group->gameObject());
        const Transform* t = &group->gameObject().transform();
        if (effect.alpha > 0 && effect.interactable && (!top || DrawnAfter(t, top))) top = t;
    }
    return top ? &top->gameObject() : nullptr;
}

void CanvasGroup::SetAlpha(float alpha) { SceneChanges::Set(_alpha, Mathf::Clamp01(alpha)); }

CanvasGroup::Effect CanvasGroup::Apply(const Effect& above) const {
    if (!Enabled()) return above;
    // Under an effect of alpha 0.5, a group with alpha 0.5 yields 0.25, or 0.5 when it ignores its
    // parents.
    const Effect base = _ignoreParentGroups ? Effect{} : above;
    return {base.alpha * _alpha, base.interactable && _interactable, base.blocksRaycasts && _blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    // Groups apply from the top down: the chain above first, up to a group that ignores its parents.
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->Enabled() && group->_ignoreParentGroups) return group->Apply({});
    const Transform* parent = object.transform().Parent();
    const Effect above = parent ? EffectOn(parent->gameObject()) : Effect{};
    return group ? group->Apply(above) : above;
}

}  // namespace engine
