#pragma once

#include "play/TutorialState.h"
#include "play/TutorialType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game {

class ITutorialDelegate;
class Player;

// One trigger area of the tutorial. Its object's name says what it teaches; a unit that
// teaches a trick counts physics steps once started and, at each phase's stop point, stops
// time until the athlete holds the input that the phase asks for.
//
// The athlete is inside while any of its "Player" colliders overlaps the area. While its body
// is out of the physics (a trick, a climb) its colliders have not left: the athlete only leaves
// when they move out, or come back on elsewhere. A collider that walking or standing swaps
// for another counts only while it is on.
class TutorialUnit final : public engine::Component {
public:
    static constexpr float EndedDuration = 6;

    // Per phase of a unit of `type`, the physics steps to its stop point (0: no stop point);
    // empty for the units that teach no trick.
    static const std::vector<int>& StopPoints(TutorialType type);

    int Phase() const { return _phase; }
    TutorialState State() const { return _state; }
    TutorialType Type() const { return _type; }
    ITutorialDelegate* Delegate() const { return _delegate; }
    void SetDelegate(ITutorialDelegate* receiver) { _delegate = receiver; }

    // One physics step of the unit.
    void UpdateWithDeltaTime(float deltaTime);
    // The per-frame input check; true when the unit moved on.
    bool NextPhaseForPlayer(const Player& player);
    // Advances one phase without an input check.
    void NextPhase();
    // Back to idle.
    void StopTutorial();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetUpFromName();
    bool HoldsStartInput(const Player& player) const;
    bool HoldsPhaseInput(const Player& player) const;
    int StopPoint() const;  // the current phase's step count; 0 when it has no stop point
    bool LastPhase() const { return _phase >= static_cast<int>(_steps.size()) - 1; }
    void End();
    void ReportState();
    void AthleteEntered();
    void AthleteLeft();
    // Drops the colliders that are on again outside the area; true when none is left.
    bool ForgetCollidersOutside();
    bool Overlaps(const engine::Collider2D& other) const;

    TutorialType _type = TutorialType::None;
    TutorialState _state = TutorialState::None;
    int _phase = 0;
    int _step = 0;
    float _timer = 0;
    std::vector<int> _steps;  // empty: the unit teaches no trick
    ITutorialDelegate* _delegate = nullptr;
    std::vector<engine::Ref<engine::Collider2D>> _athleteColliders;  // inside, or switched off inside
};

}  // namespace game
