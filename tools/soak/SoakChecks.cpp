/*
 * Watches the running game and collects findings with the time they were seen. The caller runs
 * AfterFrame once a frame; it advances two clocks, one of real seconds and one that follows the
 * game's time scale, and then runs the checks, which keep their timers between frames. Errors
 * logged at any moment come in through a log sink held for the object's lifetime. Findings pile up
 * until TakeFindings hands them over.
 */
#include "soak/SoakChecks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"
#include "player/TestCourse.h"
#include "soak/Prompts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace soak {

using game::PlayerState;

namespace {

// An athlete that moved this far answered its presses; a time scale below this stands still.
constexpr float MovedDistance = 0.05f;
// Counts as standing still although it is not quite zero.
constexpr float StillTimeScale = 0.01f;
// A crashed athlete gets up on a press only after this long on the ground.
constexpr float RagdollGetUpSeconds = 1;

// False for NaN as well as for both infinities.
bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Walks up the parents and puts each name in front, giving "Root/Arm/Hand" for a hand two levels
// down.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
    return path;
}

// Four significant digits, not four decimals: 12.3456 becomes 12.35.
std::string Describe(float x) {
    std::ostringstream out;
    out << std::setprecision(4) << x;
    return out.str();
}

std::string Describe(engine::Vector2 v) { return "(" + Describe(v.x) + ", " + Describe(v.y) + ")"; }
std::string Describe(engine::Vector3 v) { return "(" + Describe(v.x) + ", " + Describe(v.y) + ", " + Describe(v.z) + ")"; }

// States the athlete passes through on its own: no press moves it on, time must.
bool Passing(PlayerState state) {
    // A new state that ends by itself belongs in this list; otherwise ActionMoves takes it for one
    // that a press should end.
    switch (state) {
        case PlayerState::Fall:
        case PlayerState::FallImpact:
        case PlayerState::ClimbCrouch:
        case PlayerState::ClimbJump:
        case PlayerState::ClimbPull:
        case PlayerState::BackflipLanding:
        case PlayerState::FrontflipLanding:
        case PlayerState::ResetAtLastObjectiveNormalWait:
        case PlayerState::ResetAtLastObjectiveNormal: return true;
        default: return false;
    }
}

// States in which a press of a direction starts the athlete moving. The athlete floats in
// ExitWater, after the action button in the water, until it swims off.
bool DirectionMoves(PlayerState state, float stateAge) {
    // The age is game time since the state began; a press on a crashed athlete in its first second
    // is not held against it.
    switch (state) {
        case PlayerState::Stand:
        case PlayerState::SwimStill:
        case PlayerState::ExitWater: return true;
        case PlayerState::Ragdoll: return stateAge > RagdollGetUpSeconds;
        default: return false;
    }
}

// States in which the action button moves the athlete on.
bool ActionMoves(PlayerState state, float stateAge) {
    // Unlike DirectionMoves, this takes a state as answering unless it is ruled out here.
    if (Passing(state) || state == PlayerState::ExitWater) return false;
    if (state == PlayerState::Ragdoll) return stateAge > RagdollGetUpSeconds;
    return true;
}

}  // namespace

// Each error becomes a finding, while a warning is printed only the first time its exact text
// appears. The sink captures this object, which therefore must not move; the length is passed to
// the print because a string_view need not end in a null.
SoakChecks::SoakChecks()
    : _previousSink(engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) Report("error logged: " + std::string(line));
          else if (level == engine::LogLevel::Warning && _warnings.emplace(line).second)
              std::fprintf(stderr, "warning (shown once): %.*s\n", static_cast<int>(line.size()), line.data());
      })) {}

// Puts the former sink back, as the one installed points at this object. Where several exist at
// once, they must go in reverse order of creation.
SoakChecks::~SoakChecks() { engine::Log::SetSink(std::move(_previousSink)); }

// Stamped with the real-seconds clock; something reported between frames carries the time of the
// last AfterFrame.
void SoakChecks::Report(std::string what) { _findings.push_back({_time, std::move(what)}); }

// Leaves the list empty, so a finding is handed over once.
std::vector<Finding> SoakChecks::TakeFindings() { return std::exchange(_findings, {}); }

void SoakChecks::AfterFrame(float delta, const Prompts& prompts) {
    _time += delta;
    // Grows with the time scale, so the athletes' timers stand still while the game does.
    _scaledTime += engine::Time::DeltaTime();
    CheckNumbers();
    CheckAthletes(delta, prompts);
    CheckStill(delta, prompts);
    CheckWaiting(delta, prompts);
}

void SoakChecks::CheckNumbers() {
    for (engine::GameObject* object : engine::GameObject::AllObjects()) {
        const engine::Transform& t = object->transform();
        if (!Finite(t.LocalPosition()) || !std::isfinite(t.LocalRotation()) || !Finite(t.LocalScale())) {
            Report("\"" + PathOf(*object) + "\" has a transform that is not finite: position " + Describe(t.LocalPosition()) +
                   ", rotation " + Describe(t.LocalRotation()) + ", scale " + Describe(t.LocalScale()));
            // One bad value is enough for a frame, since it readily spreads to other objects.
            return;
        }
        for (const engine::Rigidbody2D* body : object->GetComponents<engine::Rigidbody2D>()) {
            if (Finite(body->Position()) && Finite(body->Velocity()) && std::isfinite(body->Rotation()) &&
                std::isfinite(body->AngularVelocity()))
                continue;
            Report("the rigid body of \"" + PathOf(*object) + "\" is not finite: position " + Describe(body->Position()) +
                   ", velocity " + Describe(body->Velocity()) + ", rotation " + Describe(body->Rotation()) +
                   ", angular velocity " + Describe(body->AngularVelocity()));
            return;
        }
    }
}

void SoakChecks::CheckAthletes(float delta, const Prompts& prompts) {
    // Goes first, so that the checks below never touch a destroyed athlete; one that was inactive
    // and returns gets a fresh watch.
    std::erase_if(_athletes, [](const AthleteWatch& w) { return !w.athlete || !w.athlete->gameObject().ActiveInHierarchy(); });
    for (game::Player* athlete : engine::GameObject::FindObjectsOfType<game::Player>()) {
        if (std::none_of(_athletes.begin(), _athletes.end(), [&](const AthleteWatch& w) { return w.athlete == athlete; })) {
            const engine::Vector2 at{athlete->X(), athlete->Y()};
            // The watch starts with its buttons as not held, so one already down counts as a
            // press.
            AthleteWatch watch{athlete, athlete->State(), _scaledTime, at, _scaledTime, at, _scaledTime};
            _athletes.push_back(watch);
        }
    }
    for (AthleteWatch& watch : _athletes) CheckAthlete(watch, delta, prompts);
}

// Opens a new window for the unanswered-controls check; a firstPress of -1 means no press yet.
void SoakChecks::Restart(AthleteWatch& watch, float now) {
    watch.anchor = {watch.athlete->X(), watch.athlete->Y()};
    watch.windowSince = now;
    watch.firstPress = -1;
}

void SoakChecks::CheckAthlete(AthleteWatch& watch, float delta, const Prompts& prompts) {
    game::Player& athlete = *watch.athlete;
    const float now = _scaledTime;
    const PlayerState state = athlete.State();
    const engine::Vector2 at{athlete.X(), athlete.Y()};
    const std::string name = "athlete \"" + athlete.gameObject().Name() + "\"";
    const bool action = athlete.ControllerAction(), left = athlete.ControllerLeft(), right = athlete.ControllerRight();
    // Only the frame in which a button goes down is a press; holding it on is not another. The
    // held flags are updated before any return below, or a later frame would see a false press.
    const bool actionPressed = action && !watch.action, directionPressed = (left && !watch.left) || (right && !watch.right);
    watch.action = action;
    watch.left = left;
    watch.right = right;

    if (athlete.IsDead()) {
        // Counts real seconds, and starts over whenever a dialog or the menu is up.
        watch.deadFor = prompts.Waiting() ? 0 : watch.deadFor + delta;
        if (watch.deadFor > ResultsAfterDeathSeconds)
            Report(name + " has no lives left and no results have shown for " + Describe(ResultsAfterDeathSeconds) + " s");
        Restart(watch, now);
        watch.stateSince = watch.passingSince = now;
        return;
    }
    watch.deadFor = 0;
    // A change of state counts as an answer, and time spent at a prompt counts for nothing, so
    // every athlete timer but the death one restarts. A press in this same frame is dropped too.
    if (prompts.Waiting() || state != watch.state) {
        watch.state = state;
        watch.stateSince = watch.passingSince = now;
        watch.passingAt = at;
        Restart(watch, now);
        return;
    }
    // The anchor stays until the distance is exceeded, so a slow crawl adds up and still counts as
    // moving.
    if ((at - watch.anchor).Magnitude() > MovedDistance) Restart(watch, now);
    // A long fall keeps renewing this timer, while jitter within one unit does not.
    if ((at - watch.passingAt).Magnitude() > PassingDistance) {
        watch.passingAt = at;
        watch.passingSince = now;
    }

    const float stateAge = now - watch.stateSince;
    if (Passing(state) && now - watch.passingSince > StuckSeconds) {
        Report(name + " is stuck in " + game::test::StateName(state) + " for " + Describe(now - watch.passingSince) + " s at " + Describe(at));
        // If it stays stuck, the next report comes after another full StuckSeconds.
        watch.passingSince = now;
        return;
    }
    // Keeps the earliest press that should have worked; later ones do not put the deadline off.
    if (watch.firstPress < 0 && ((actionPressed && ActionMoves(state, stateAge)) || (directionPressed && DirectionMoves(state, stateAge))))
        watch.firstPress = now;
    // Both times must pass. With a window begun at 100 s, a press at 101 is reported just after
    // 105, but one at 104.5 only after 105.5.
    if (watch.firstPress >= 0 && now - watch.windowSince > StuckSeconds && now - watch.firstPress > AnswerSeconds) {
        Report(name + " answers no controls: pressed, yet still in " + game::test::StateName(state) + " at " + Describe(at) + " for " +
               Describe(now - watch.windowSince) + " s");
        Restart(watch, now);
    }
}

void SoakChecks::CheckStill(float delta, const Prompts& prompts) {
    if (engine::Time::TimeScale() >= StillTimeScale || prompts.Waiting()) {
        _stillFor = 0;
        return;
    }
    // Real seconds, because the scaled clock hardly moves here.
    _stillFor += delta;
    const float limit = prompts.tutorialStop ? TutorialStopSeconds : StillSeconds;
    if (_stillFor <= limit) return;
    Report(std::string("the game stands still (time scale ") + Describe(engine::Time::TimeScale()) + ") with nothing to answer for " +
           Describe(_stillFor) + " s" + (prompts.tutorialStop ? ", at a tutorial stop" : ""));
    _stillFor = 0;
}

void SoakChecks::CheckWaiting(float delta, const Prompts& prompts) {
    const std::string on = prompts.gameMenu ? "the in-game menu" : prompts.dialog ? "dialog \"" + prompts.dialogName + "\"" : "";
    // Counts only while the same prompt stays up: a gap of one frame or another dialog name starts
    // again from 0.
    _waitingFor = !on.empty() && on == _waitingOn ? _waitingFor + delta : 0;
    _waitingOn = on;
    if (_waitingFor <= WaitingSeconds) return;
    Report(on + " stays open through " + Describe(_waitingFor) + " s of presses");
    _waitingFor = 0;
}

}  // namespace soak
