#include "platform/gui/CanvasGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/RectTransform.h"

#include <vector>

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
    // Groups apply from the top down; gather the chain first, stopping at a group that ignores its parents.
    std::vector<const CanvasGroup*> chain;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        chain.push_back(group);
        if (group->_ignoreParentGroups) break;
    }
    Effect effect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = (*it)->Apply(effect);
    return effect;
}

}  // namespace engine
