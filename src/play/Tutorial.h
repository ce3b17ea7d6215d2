#pragma once

#include "play/ITutorialDelegate.h"
#include "play/TutorialState.h"
#include "play/TutorialType.h"
#include "services/ServiceInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class Player;
class TutorialUnit;

// The level scene's tutorial: owns the message panel, wires the units of the course to
// itself while enabled, and drives the unit whose area the athlete entered last. It is on
// only while its object is active; the scene keeps the object active at load so that the
// tutorial registers itself and turns itself off before the first frame.
class Tutorial final : public engine::Component, public ITutorialDelegate {
public:
    // Scene fields.
    std::vector<engine::Ref<TutorialUnit>> TutorialUnits;
    std::vector<engine::Ref<engine::GameObject>> InfoPoints;  // shown only while the tutorial is on
    engine::Ref<engine::CanvasGroup> TutorialPanel;
    engine::Ref<engine::Text> TutorialText;

    // The registered tutorial, or a new "Tutorial" object with one.
    static Tutorial* Instance();
    static bool IsTutorialEnabled() { return _isTutorialEnabled; }

    game::Player* Player() const { return _player.Get(); }
    void SetPlayer(game::Player* player);

    TutorialType CurrentTutorialType() const;
    int CurrentTutorialPhase() const;
    TutorialState CurrentTutorialState() const;

    // Advances the current unit by one phase.
    void NextPhase();
    // Shows the completion message of a unit type.
    void SetCompletedMessage(TutorialType type);
    // For a course that starts again: every unit idle, no current unit, the panel hidden.
    void StartOver();

    void OnTutorialChangedPhase(TutorialType type, int phase) override;
    void OnTutorialChangedState(TutorialType type, TutorialState state) override;
    void SetCurrentUnit(TutorialUnit* unit) override;

    void Describe(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SetPanelShown(bool shown);
    void SetText(std::string text);

    static bool _isTutorialEnabled;
    static ServiceInstance<Tutorial> _instance;
    engine::Ref<TutorialUnit> _currentUnit;
    engine::Ref<game::Player> _player;
};

}  // namespace game
