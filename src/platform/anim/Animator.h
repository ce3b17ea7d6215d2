#pragma once

#include "platform/anim/AnimatorLayerPlayer.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/core/Component.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

// Plays a state machine asset on the object's children: each frame, after Update and
// routines, it moves its layers on by the scaled frame time, poses the child objects
// its clips key (their local rotation, position and scale), and sends the clip events
// it passed to the object as named messages (Component::OnMessage). A disabled
// Animator leaves the objects alone; enabling it again starts every layer over in its
// default state, with the parameters as they were.
//
// Scene file: {"type": "Animator", "Controller": "anim/Player.json", "Enabled": true}
class Animator final : public Component {
public:
    // The id of a parameter name; the id forms below skip hashing the name each call.
    static int StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;  // 0 for an unknown parameter
    // A trigger stays set until a transition uses it or it is reset; a trigger that asks
    // for the state already playing is used up without restarting it.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // Layer 0 always counts fully; the others blend over it by their weight (0..1).
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Playback rate of every layer; 1 is normal, 0 holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    // Jumps straight to a state of a layer, at its start.
    void Play(std::string_view state, int layer = 0);
    // The state a layer plays, or fades into; empty without a controller.
    std::string CurrentStateName(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;

    // Loads another asset (a path under assets/) and starts it over; the rest pose
    // of the objects it keys is read from them as they are now.
    void SetController(const std::string& path);
    const AnimatorController* Controller() const { return _controller; }
    const std::string& ControllerPath() const { return _controllerPath; }

    void Describe(Fields& fields) override;

    // Engine side: one frame, called by the animation subsystem.
    void Evaluate(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void Restart();
    void Apply();
    void SendEvents();
    bool ValidLayer(int layer) const;
    // Logs a problem once per animator, never throws.
    void Warn(const std::string& problem) const;
    void WarnParameter(int id, const char* kind) const;

    std::string _controllerPath;
    const AnimatorController* _controller = nullptr;
    AnimatorParameters _parameters;
    std::vector<std::unique_ptr<AnimatorLayerPlayer>> _layers;
    std::vector<float> _layerWeights;
    std::vector<Ref<GameObject>> _targets;  // per channel of the controller's table
    std::vector<float> _rest;
    std::vector<float> _pose;
    std::vector<const std::string*> _events;
    float _speed = 1;
    mutable std::set<std::string> _warned;
};

}  // namespace engine
