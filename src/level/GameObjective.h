#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <array>
#include <vector>

namespace engine {
class Animator;
class RigCamera;
class GameObject;
class PolygonCollider2D;
class Transform;
}  // namespace engine

namespace game {

// One objective of a course: a start area, up to three chain areas and a finish area,
// a marker, guide objects shown while the athlete works on it, an optional beginner
// respawn node ("Normal"), chain take-off velocities and landscape/portrait cameras.
// Everything is read from the direct children's names when the objective is created.
// Area tests take the athlete's object: only colliders of that athlete (its object and
// everything under it) count, never the other athlete, balls or props.
class GameObjective final : public engine::Component {
public:
    static constexpr int ChainAreas = 3;
    static constexpr float MarkerEaseSeconds = 0.5f;

    // The camera for the present screen orientation, or none; the other one is switched off.
    engine::RigCamera* Camera();

    void ResetObjective();
    void ResetWithMarkerHidden(bool markerHidden);

    bool Current() const { return _current; }
    void SetCurrent(bool value);
    bool Completed() const { return _completed; }
    void SetCompleted(bool value);

    bool StartContactingPlayer(const engine::GameObject& athlete) const;
    bool FinishContactingPlayer(const engine::GameObject& athlete) const;
    // Marks the first touched chain area that this trick has not used yet as used and
    // hides its guide; false when there is none.
    bool ChainContactingPlayer(const engine::GameObject& athlete);
    // The same test without marking anything.
    bool ChainContactingPlayerBeginner(const engine::GameObject& athlete) const;
    // Take-off velocity of the first touched chain area, used or not; 0 when none is touched.
    float GetChainVelocityX(const engine::GameObject& athlete) const;
    float GetChainVelocityY(const engine::GameObject& athlete) const;

    void SetMarkerNormal() { EaseMarkerTo(0); }
    void SetMarkerSmall() { EaseMarkerTo(1); }

    const std::vector<engine::Ref<engine::GameObject>>& Nodes() const { return _nodes; }
    engine::GameObject* Marker() const { return _marker.Get(); }
    engine::Transform* NormalNode() const;

    bool StartAccepted() const { return _startAccepted; }
    void SetStartAccepted(bool value) { _startAccepted = value; }
    bool FinishAccepted() const { return _finishAccepted; }
    void SetFinishAccepted(bool value) { _finishAccepted = value; }
    bool CheckStartContactingPlayer() const { return _checkStartContactingPlayer; }
    void SetCheckStartContactingPlayer(bool value) { _checkStartContactingPlayer = value; }
    bool CheckChainContactingPlayer() const { return _checkChainContactingPlayer; }
    void SetCheckChainContactingPlayer(bool value) { _checkChainContactingPlayer = value; }
    bool Beginner() const { return _beginner; }
    void SetBeginner(bool value) { _beginner = value; }
    bool Advanced() const { return _advanced; }
    void SetAdvanced(bool value) { _advanced = value; }

protected:
    void Awake() override;

private:
    void ReadChild(engine::GameObject& child);
    void ReadChainArea(engine::GameObject& child);
    void CheckLayout() const;
    void ShowNodes(bool shown);
    // Index of the first chain area touched by the athlete (skipping used ones when asked), or -1.
    int TouchedChainArea(const engine::GameObject& athlete, bool skipUsed) const;
    void EaseMarkerTo(float weight);
    engine::Routine EaseMarker(float target);

    engine::Ref<engine::Animator> _markerAnimator;
    engine::RoutineHandle _markerCoroutine;
    engine::Ref<engine::RigCamera> _landscapeCamera;
    engine::Ref<engine::RigCamera> _portraitCamera;
    std::vector<engine::Ref<engine::GameObject>> _nodes;
    engine::Ref<engine::GameObject> _marker;
    engine::Ref<engine::GameObject> _normalNode;
    bool _startAccepted = false;
    bool _finishAccepted = false;
    bool _checkStartContactingPlayer = false;
    bool _checkChainContactingPlayer = false;
    bool _completed = false;
    bool _current = false;
    bool _beginner = false;
    bool _advanced = true;
    std::array<bool, ChainAreas> _chainAccepted{};
    std::array<float, ChainAreas> _chainVelocityX{};
    std::array<float, ChainAreas> _chainVelocityY{};
    std::vector<engine::Ref<engine::GameObject>> _chainNodes;
    engine::Ref<engine::PolygonCollider2D> _startCollider;
    engine::Ref<engine::PolygonCollider2D> _finishCollider;
    std::array<engine::Ref<engine::PolygonCollider2D>, ChainAreas> _chainColliders;
};

}  // namespace game
