#include "play/TutorialUnit.h"

#include "play/ITutorialDelegate.h"
#include "player/Player.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

struct UnitSetUp {
    std::string_view nameEnding;
    TutorialType type;
    std::vector<int> steps;
};

// Tested in order; the first ending that matches wins. Each stop point puts its press in the
// middle of the timings with which the athlete's trick lands (a press at a stop acts one
// step later): a standing backflip jumps, flips and opens 27, 14 and 16 steps apart; a
// front flip flips 16 steps into the jump and opens 30 later; a jump chained straight up
// flips 28 steps after its take-off and opens 25 later, one chained onwards 18 and 34.
const std::vector<UnitSetUp>& SetUps() {
    static const std::vector<UnitSetUp> setUps{
        {"Backflip", TutorialType::Backflip, {26, 14, 16}},
        {"FrontFlip", TutorialType::FrontFlip, {15, 30}},
        {"Combo", TutorialType::Combo, {15, 30, 0, 27, 25}},
        {"Climb1", TutorialType::Climb, {}},
        {"Climb2", TutorialType::Climb, {}},
        {"Sprint", TutorialType::Sprint, {}},
        {"SetSpawn", TutorialType::SetSpawn, {}},
        {"Respawn", TutorialType::Respawn, {}},
        {"Objective1", TutorialType::Objective1, {26, 14, 16}},
        {"Objective2", TutorialType::Objective2, {26, 14, 16}},
        {"Objective3", TutorialType::Objective3, {26, 14, 16, 0, 17, 34}},
    };
    return setUps;
}

struct Held {
    bool action, left, right, up, down;
};

Held HeldBy(const Player& p) {
    return {p.ControllerAction(), p.ControllerLeft(), p.ControllerRight(), p.ControllerUp(), p.ControllerDown()};
}

bool ActionAlone(const Held& h) { return h.action && !h.left && !h.right && !h.up && !h.down; }
bool ActionAndDownOnly(const Held& h) { return h.action && h.down && !h.left && !h.right && !h.up; }
bool ActionAndRightOnly(const Held& h) { return h.action && h.right && !h.left && !h.up && !h.down; }

// A collider that takes no part in the physics for now: off, or on a body taken out of it.
bool SwitchedOff(const engine::Collider2D& collider) {
    const engine::Rigidbody2D* body = collider.AttachedRigidbody();
    return !collider.IsActiveAndEnabled() || (body && !body->Simulated());
}

// Switched off where it was, while the athlete's body is out of the physics (a trick, a
// climb). A collider that walking swaps for another of the body is not the athlete.
bool HeldWhereSwitchedOff(const engine::Collider2D& collider) {
    if (!SwitchedOff(collider)) return false;
    for (const engine::Collider2D* other : collider.gameObject().GetComponents<engine::Collider2D>())
        if (other->CompareTag("Player") && !SwitchedOff(*other)) return false;
    return true;
}

}  // namespace

void TutorialUnit::Start() {
    SetUpFromName();
}

void TutorialUnit::SetUpFromName() {
    const std::string_view name = gameObject().Name();
    for (const UnitSetUp& setUp : SetUps()) {
        if (!name.ends_with(setUp.nameEnding)) continue;
        _type = setUp.type;
        _steps = setUp.steps;
        if (_type == TutorialType::Objective1) engine::Log::Info("Objective1 Tutorial Unit initialized");
        return;
    }
    _type = TutorialType::None;
    _steps.clear();
}

bool TutorialUnit::HoldsStartInput(const Player& player) const {
    const Held h = HeldBy(player);
    switch (_type) {
        case TutorialType::FrontFlip:
            return h.action && (h.left || h.right || player.Sprint() > 0) && !h.up && !h.down;
        case TutorialType::Combo:
            return ActionAndRightOnly(h);
        default:
            return ActionAlone(h);
    }
}

bool TutorialUnit::HoldsPhaseInput(const Player& player) const {
    const Held h = HeldBy(player);
    if (_type == TutorialType::Combo && _phase == 1) return ActionAndDownOnly(h);
    if (_type == TutorialType::Objective3 && _phase == 2) return ActionAndRightOnly(h);
    return ActionAlone(h);
}

int TutorialUnit::StopPoint() const {
    return _phase >= 0 && _phase < static_cast<int>(_steps.size()) ? _steps[static_cast<size_t>(_phase)] : 0;
}

bool TutorialUnit::NextPhaseForPlayer(const Player& player) {
    if (player.State() == PlayerState::ClimbPull || _steps.empty()) return false;
    if (_state == TutorialState::Prepare) {
        if (!HoldsStartInput(player)) return false;
        _state = TutorialState::Running;
        return true;
    }
    if (_state != TutorialState::Running) return false;
    // Phases without a stop point move on only through NextPhase.
    const int stopPoint = StopPoint();
    if (stopPoint == 0 || _step != stopPoint || !HoldsPhaseInput(player)) return false;
    engine::Time::SetTimeScale(1);
    if (LastPhase()) {
        _timer = 0;
        End();
    } else {
        ++_phase;
        _step = 0;
    }
    return true;
}

void TutorialUnit::UpdateWithDeltaTime(float deltaTime) {
    const int stopPoint = StopPoint();
    if (_state == TutorialState::None || _steps.empty() || stopPoint == 0) return;
    if (_state == TutorialState::Running) {
        if (_step >= stopPoint) return;
        if (++_step == stopPoint) {
            // No physics steps come at time scale 0: the frame check is the way on.
            engine::Time::SetTimeScale(0);
            if (_delegate) _delegate->OnTutorialChangedPhase(_type, _phase);
        }
    } else if (_state == TutorialState::Ended && _timer >= 0) {
        _timer += deltaTime;
        if (_timer >= EndedDuration) StopTutorial();
    }
}

void TutorialUnit::NextPhase() {
    if (_phase < static_cast<int>(_steps.size()) - 1) {
        ++_phase;
        _step = 0;
    } else {
        End();
    }
}

void TutorialUnit::StopTutorial() {
    if (_state == TutorialState::None) return;
    _state = TutorialState::None;
    _timer = 0;
    ReportState();
}

void TutorialUnit::End() {
    _state = TutorialState::Ended;
    ReportState();
}

void TutorialUnit::ReportState() {
    if (_delegate) _delegate->OnTutorialChangedState(_type, _state);
}

void TutorialUnit::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag("Player")) return;
    const bool wasInside = !ForgetCollidersOutside();
    if (std::find(_athleteColliders.begin(), _athleteColliders.end(), other) == _athleteColliders.end())
        _athleteColliders.emplace_back(other);
    if (!wasInside) AthleteEntered();
}

void TutorialUnit::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (HeldWhereSwitchedOff(*other)) return;
    std::erase(_athleteColliders, other);
    if (ForgetCollidersOutside()) AthleteLeft();
}

void TutorialUnit::Update() {
    if (!_athleteColliders.empty() && ForgetCollidersOutside()) AthleteLeft();
}

void TutorialUnit::OnDisable() {
    _athleteColliders.clear();
}

bool TutorialUnit::Overlaps(const engine::Collider2D& other) const {
    for (const engine::Collider2D* area : GetComponents<engine::Collider2D>())
        if (area->IsTouching(&other)) return true;
    return false;
}

bool TutorialUnit::ForgetCollidersOutside() {
    std::erase_if(_athleteColliders, [this](const engine::Ref<engine::Collider2D>& collider) {
        return !collider || (!HeldWhereSwitchedOff(*collider) && !Overlaps(*collider));
    });
    return _athleteColliders.empty();
}

void TutorialUnit::AthleteEntered() {
    _step = 0;
    _state = TutorialState::Prepare;
    _phase = 0;
    if (!_delegate) return;
    _delegate->SetCurrentUnit(this);
    _delegate->OnTutorialChangedState(_type, TutorialState::Prepare);
}

void TutorialUnit::AthleteLeft() {
    if (_state == TutorialState::Running) return;
    _state = TutorialState::None;
    _timer = 0;
    ReportState();
}

ENGINE_REGISTER_COMPONENT(TutorialUnit);

}  // namespace game
