#include "platform/gui/CanvasGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/RectTransform.h"

namespace engine {

void CanvasGroup::Describe(Fields& f) {
    f("Alpha", _alpha);
    f("Interactable", _interactable);
    f("BlocksRaycasts", _blocksRaycasts);
    f("IgnoreParentGroups", _ignoreParentGroups);
}
ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Awake() { RectTransform::AddPart<CanvasGroup>(*this); }
void CanvasGroup::OnDestroy() { RectTransform::RemovePart<CanvasGroup>(*this); }

void CanvasGroup::SetAlpha(float alpha) { SceneChanges::Set(_alpha, Mathf::Clamp01(alpha)); }

CanvasGroup::Effect CanvasGroup::Apply(const Effect& above) const {
    if (!Enabled()) return above;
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
