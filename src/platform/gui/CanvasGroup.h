#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneChanges.h"

namespace engine {

// Fades and switches a UI subtree as one: the alphas of the groups at and above an element
// multiply, and an element is interactable (and hit by pointers) only while every group at and
// above it says so. A group that ignores parent groups starts the product afresh.
//
// A modal group (a dialog, a menu over the screen) holds keyboard and gamepad navigation while
// it shows, that is while its effect has an alpha above 0 and is interactable: only the
// selectables below it are reached or submitted. Of several showing, the one drawn last holds it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { SceneChanges::Set(_interactable, interactable); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { SceneChanges::Set(_blocksRaycasts, blocks); }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { SceneChanges::Set(_ignoreParentGroups, ignore); }
    bool Modal() const { return _modal; }
    void SetModal(bool modal);
    // The object of the modal group that holds navigation now, or null when none shows.
    static GameObject* ModalScope();

    // What the enabled groups at and above `object` make of it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
    // Folds this group (when enabled) into the effect of the groups above it.
    Effect Apply(const Effect& above) const;

    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    bool _modal = false;
};

}  // namespace engine
