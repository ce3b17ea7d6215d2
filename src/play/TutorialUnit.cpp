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
#include <span>
#include <string_view>

namespace game {

namespace {

// The stop points of the tricks taught, in physics steps from the start of each phase; a
// press at a stop acts one step later. Measured on the first course, each stop moved alone
// with the others kept and every stop answered at once, the trick lands on the feet with:
// - a standing backflip: the jump 2 to 36 steps into the crouch, the flip 6 to 38 into the
//   jump, the opening 1 to 22 into the flip (12 to 21 where a chained jump follows);
// - a front flip from a walk: the flip 1 to 39 steps into the jump, the opening 26 to 40
//   into the flip (26 to 37 from the combo's run);
// - a jump chained straight up: the flip 16 to 51 steps after the take-off, the opening 19
//   to 33 into it;
// - a jump chained onwards: the flip 2 to 41 steps after the take-off, the opening 26 to 40
//   into it.
// Each stop lies well inside its range, and moving one shifts the others' ranges.
constexpr int StandingBackflip[] = {20, 14, 16};
constexpr int FrontFlip[] = {15, 32};
constexpr int ChainedStraightUp[] = {27, 25};
constexpr int ChainedOnwards[] = {17, 34};

std::vector<int> Steps(std::span<const int> trick) { return {trick.begin(), trick.end()}; }

// A trick, then a jump chained from its landing; the touch-down between them is a phase
// without a stop point.
std::vector<int> Chained(std::span<const int> trick, std::span<const int> chainedJump) {
    std::vector<int> steps = Steps(trick);
    steps.push_back(0);
    steps.insert(steps.end(), chainedJump.begin(), chainedJump.end());
    return steps;
}

struct UnitSetUp {
    std::string_view nameEnding;
    TutorialType type;
    std::vector<int> steps;
};

// Tested in order; the first ending that matches wins.
const std::vector<UnitSetUp>& SetUps() {
    static const std::vector<UnitSetUp> setUps{
        {"Backflip", TutorialType::Backflip, Steps(StandingBackflip)},
        {"FrontFlip", TutorialType::FrontFlip, Steps(FrontFlip)},
        {"Combo", TutorialType::Combo, Chained(FrontFlip, ChainedStraightUp)},
        {"Climb1", TutorialType::Climb, {}},
        {"Climb2", TutorialType::Climb, {}},
        {"Sprint", TutorialType::Sprint, {}},
        {"SetSpawn", TutorialType::SetSpawn, {}},
        {"Respawn", TutorialType::Respawn, {}},
        {"Objective1", TutorialType::Objective1, Steps(StandingBackflip)},
        {"Objective2", TutorialType::Objective2, Steps(StandingBackflip)},
        {"Objective3", TutorialType::Objective3, Chained(StandingBackflip, ChainedOnwards)},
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

const std::vector<int>& TutorialUnit::StopPoints(TutorialType type) {
    static const std::vector<int> none;
    for (const UnitSetUp& setUp : SetUps())
        if (setUp.type == type) return setUp.steps;
    return none;
}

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
