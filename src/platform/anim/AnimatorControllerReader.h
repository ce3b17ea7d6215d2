#pragma once

#include "platform/anim/AnimatorController.h"

#include <map>

namespace engine {

class AnimJsonReader;

// Builds an AnimatorController from its JSON:
//   {"parameters": [{"name": "Speed", "type": "float", "default": 0}, {"name": "Jump", "type": "trigger"}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
//      "states": [{"name": "Idle", "motion": "anim/Hero/Idle.json"},
//                 {"name": "Move", "speedParameter": "Speed",
//                  "motion": {"blend": "Speed", "children": [{"threshold": 0, "motion": "anim/Hero/Walk.json"},
//                                                             {"threshold": 1, "motion": "anim/Hero/Run.json"}]}}],
//      "transitions": [{"from": "Idle", "to": "Move", "duration": 0.2, "conditions": [{"parameter": "Speed", "greater": 0.1}]},
//                      {"from": "*", "to": "Idle", "conditions": [{"trigger": "Jump"}]},
//                      {"from": "Move", "to": "Idle", "exitTime": 1}]}]}
// Clip paths are under assets/; a clip named by several states is read once.
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(std::string file) : _file(std::move(file)) {}

    std::unique_ptr<AnimatorController> Read(const nlohmann::json& json);

private:
    void ReadParameters(const AnimJsonReader& list);
    AnimatorController::Layer ReadLayer(const AnimJsonReader& layer);
    void MarkChannels(AnimatorController::Layer& layer) const;
    AnimatorController::State ReadState(const AnimJsonReader& state);
    AnimatorMotion ReadMotion(const AnimJsonReader& motion);
    const AnimationClip* ReadClip(const AnimJsonReader& path);
    AnimatorController::Transition ReadTransition(const AnimJsonReader& transition, const AnimatorController::Layer& layer);
    AnimatorController::Condition ReadCondition(const AnimJsonReader& condition);
    int ParameterOfType(const AnimJsonReader& name, AnimatorController::ParameterType type);
    static int StateIndex(const AnimJsonReader& name, const AnimatorController::Layer& layer);

    std::string _file;
    std::unique_ptr<AnimatorController> _controller;
    std::map<std::string, const AnimationClip*> _clipsByPath;
};

}  // namespace engine
