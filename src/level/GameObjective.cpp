/*
 * Builds an objective from its children's names and keeps its progress. Awake sorts the direct
 * children into areas, guides, cameras and velocities, then reports gaps in the layout. After that
 * callers drive it: contact tests compare the areas with one athlete's colliders, SetCurrent and
 * SetCompleted switch the guides, and ResetObjective clears the progress. Chain colliders, used
 * flags and velocities share one index, 0 to 2 for areas a to c, while chain guides are matched to
 * it by child order.
 */
#include "level/GameObjective.h"

#include "platform/anim/Animator.h"
#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/RigCamera.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

constexpr int MarkerSizeLayer = 1;

bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// Whether the area overlaps a collider of the athlete: one on its object or anywhere under it.
bool TouchesAthlete(const engine::PolygonCollider2D* area, const engine::GameObject& athlete) {
    if (!area) return false;
    for (const engine::Collider2D* own : athlete.GetComponentsInChildren<engine::Collider2D>())
        if (area->IsTouching(own)) return true;
    return false;
}

}  // namespace

void GameObjective::Awake() {
    for (engine::Transform* child : transform().Children()) ReadChild(child->gameObject());
    // If several children are named as markers the last one read wins, so the animator is fetched
    // after the loop.
    if (_marker) _markerAnimator = _marker->GetComponent<engine::Animator>();
    CheckLayout();
}

void GameObjective::ReadChild(engine::GameObject& child) {
    const std::string& name = child.Name();
    // Only the start of a name counts, so "Arrow (2)" is read as an arrow too.
    if (StartsWith(name, "Marker")) {
        _marker = &child;
    } else if (StartsWith(name, "Arrow") || StartsWith(name, "JumpL") || StartsWith(name, "LandL") ||
               StartsWith(name, "LandingA")) {
        _nodes.emplace_back(&child);
    } else if (StartsWith(name, "ChainArea")) {
        // Chain guides go in both lists: _nodes switches them with the other guides, and
        // _chainNodes lets a single one be hidden when its area is used.
        _nodes.emplace_back(&child);
        _chainNodes.emplace_back(&child);
    } else if (StartsWith(name, "ObjectiveStart") || StartsWith(name, "ObjectiveFinish")) {
        auto* area = child.GetComponent<engine::PolygonCollider2D>();
        // A start or finish child without a polygon collider gets a new one, so CheckLayout
        // complains only when the child itself is missing.
        if (!area) area = child.AddComponent<engine::PolygonCollider2D>();
        (StartsWith(name, "ObjectiveStart") ? _startCollider : _finishCollider) = area;
    } else if (StartsWith(name, "ObjectiveChain")) {
        ReadChainArea(child);
    } else if (StartsWith(name, "Normal")) {
        _normalNode = &child;
        _beginner = true;
    } else if (StartsWith(name, "VelocityX") || StartsWith(name, "VelocityY")) {
        // The child's scale only carries data: x, y and z are the velocities for areas a, b and c.
        // A "VelocityX" scaled (4, 6, 5) gives area b a value of 6. The object is not needed after
        // this.
        const engine::Vector3 v = child.transform().LocalScale();
        (StartsWith(name, "VelocityX") ? _chainVelocityX : _chainVelocityY) = {v.x, v.y, v.z};
        engine::GameObject::Destroy(&child);
    } else if (StartsWith(name, "LCamera")) {
        _landscapeCamera = child.GetComponent<engine::RigCamera>();
    } else if (StartsWith(name, "PCamera")) {
        _portraitCamera = child.GetComponent<engine::RigCamera>();
    }
}

void GameObjective::ReadChainArea(engine::GameObject& child) {
    const std::string& name = child.Name();
    const char last = name.back();
    // The last letter picks the slot: a name ending in "b" gives index 1, and other endings are
    // ignored.
    if (last < 'a' || last > 'c') return;
    _chainColliders[static_cast<size_t>(last - 'a')] = child.GetComponent<engine::PolygonCollider2D>();
}

// A broken layout is reported once here; the area tests and marker operations then
// simply find nothing where a part is missing.
void GameObjective::CheckLayout() const {
    const std::string where = "Objective '" + gameObject().Name() + "': ";
    if (!_marker) engine::Log::Error(where + "no \"Marker\" child");
    if (!_startCollider) engine::Log::Error(where + "no \"ObjectiveStart\" area");
    if (!_finishCollider) engine::Log::Error(where + "no \"ObjectiveFinish\" area");
    if (_chainNodes.size() > ChainAreas) engine::Log::Error(where + "more than three \"ChainArea\" guides");
    // With two guides, only an area at index 2 is reported here.
    for (size_t i = 0; i < ChainAreas; ++i)
        if (_chainColliders[i] && i >= _chainNodes.size())
            engine::Log::Error(where + "chain area " + std::string(1, static_cast<char>('a' + i)) +
                               " has no \"ChainArea\" guide");
}

engine::RigCamera* GameObjective::Camera() {
    const bool portrait = engine::IsPortrait(engine::Screen::Orientation());
    const engine::Ref<engine::RigCamera>& other = portrait ? _landscapeCamera : _portraitCamera;
    // Only the unused camera's object is switched; the returned one is not activated here.
    if (other) other->gameObject().SetActive(false);
    return portrait ? _portraitCamera.Get() : _landscapeCamera.Get();
}

void GameObjective::ResetObjective() {
    _completed = false;
    SetCurrent(false);
    _checkStartContactingPlayer = false;
    _checkChainContactingPlayer = false;
    _startAccepted = false;
    _finishAccepted = false;
    _chainAccepted.fill(false);
    SetMarkerNormal();
}

void GameObjective::ResetWithMarkerHidden(bool markerHidden) {
    ResetObjective();
    // ResetObjective alone does not bring back a marker that SetCompleted hid; passing false here
    // does.
    if (_marker) _marker->SetActive(!markerHidden);
}

void GameObjective::SetCurrent(bool value) {
    // A completed objective cannot become current: the request takes the else branch and hides the
    // guides.
    _current = value && !_completed;
    if (_current) {
        _checkStartContactingPlayer = false;
        _checkChainContactingPlayer = false;
        ShowNodes(true);
        // Used flags are cleared together with showing the guides, so every visible chain guide
        // again stands for an unused area.
        _chainAccepted.fill(false);
    } else {
        ShowNodes(false);
        _startAccepted = false;
        _finishAccepted = false;
    }
}

void GameObjective::SetCompleted(bool value) {
    if (value) {
        ShowNodes(false);
        if (_marker) _marker->SetActive(false);
    }
    // Passing false only clears the flag; guides and marker stay as they are.
    _completed = value;
}

void GameObjective::ShowNodes(bool shown) {
    for (const auto& node : _nodes)
        if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

bool GameObjective::StartContactingPlayer(const engine::GameObject& athlete) const {
    return TouchesAthlete(_startCollider.Get(), athlete);
}

bool GameObjective::FinishContactingPlayer(const engine::GameObject& athlete) const {
    return TouchesAthlete(_finishCollider.Get(), athlete);
}

int GameObjective::TouchedChainArea(const engine::GameObject& athlete, bool skipUsed) const {
    // The lowest index wins when several areas are touched. With b and c touched and b already
    // used, the result is 2 when skipping used areas and 1 otherwise.
    for (size_t i = 0; i < ChainAreas; ++i) {
        if (skipUsed && _chainAccepted[i]) continue;
        if (TouchesAthlete(_chainColliders[i].Get(), athlete)) return static_cast<int>(i);
    }
    return -1;
}

bool GameObjective::ChainContactingPlayer(const engine::GameObject& athlete) {
    const int area = TouchedChainArea(athlete, true);
    if (area < 0) return false;
    _chainAccepted[static_cast<size_t>(area)] = true;
    // There may be fewer guides than areas, so the index is checked; the area counts as used
    // either way.
    if (static_cast<size_t>(area) < _chainNodes.size() && _chainNodes[static_cast<size_t>(area)])
        _chainNodes[static_cast<size_t>(area)]->SetActive(false);
    return true;
}

bool GameObjective::ChainContactingPlayerBeginner(const engine::GameObject& athlete) const {
    return TouchedChainArea(athlete, true) >= 0;
}

float GameObjective::GetChainVelocityX(const engine::GameObject& athlete) const {
    // Used areas count here, so the velocity can still be read after ChainContactingPlayer has
    // marked the area.
    const int area = TouchedChainArea(athlete, false);
    return area < 0 ? 0 : _chainVelocityX[static_cast<size_t>(area)];
}

float GameObjective::GetChainVelocityY(const engine::GameObject& athlete) const {
    const int area = TouchedChainArea(athlete, false);
    return area < 0 ? 0 : _chainVelocityY[static_cast<size_t>(area)];
}

engine::Transform* GameObjective::NormalNode() const { return _normalNode ? &_normalNode->transform() : nullptr; }

void GameObjective::EaseMarkerTo(float weight) {
    // The running ease is stopped first, or two routines would write the same layer weight.
    StopRoutine(_markerCoroutine);
    if (_markerAnimator) _markerCoroutine = StartRoutine(EaseMarker(weight));
}

engine::Routine GameObjective::EaseMarker(float target) {
    target = std::clamp(target, 0.0f, 1.0f);
    // Starting from the present weight lets an interrupted ease turn back without a jump.
    const float start = _markerAnimator->GetLayerWeight(MarkerSizeLayer);
    float elapsed = 0;
    do {
        elapsed += engine::Time::DeltaTime();
        // The factor 2 matches MarkerEaseSeconds: 0.25 seconds into an ease from 0 to 1 the weight
        // is 0.5, and at 0.5 seconds it is 1. Change both together.
        const float t = std::clamp(elapsed * 2, 0.0f, 1.0f);
        // The animator is checked again because it may go away while the routine waits between
        // frames.
        if (_markerAnimator) _markerAnimator->SetLayerWeight(MarkerSizeLayer, start + (target - start) * t);
        co_await engine::NextFrame{};
    } while (elapsed < MarkerEaseSeconds);
    if (_markerAnimator) _markerAnimator->SetLayerWeight(MarkerSizeLayer, target);
    // The routine drops its own handle at the end, so a later EaseMarkerTo does not try to stop a
    // finished ease.
    _markerCoroutine = {};
}

ENGINE_REGISTER_COMPONENT(GameObjective);

}  // namespace game
