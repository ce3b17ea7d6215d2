/*
 * Provides the animation fixture: WriteFixture writes five clips and a controller into the
 * temporary assets, and the constructor builds the matching object tree and points an Animator at
 * that controller. WriteFixture has to run first, because the controller is looked up by its path.
 * With a recorder on the rig, clip events arrive as messages and can be counted by name.
 */
#include "platform/anim/AnimTestRig.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace engine::test {

int EventRecorder::Count(std::string_view name) const {
    return static_cast<int>(std::count(Received.begin(), Received.end(), name));
}

void AnimTestRig::WriteFixture(const TempAssets& assets) {
    assets.Write("anim/test/Idle.json", R"({"length": 1, "loop": true,
        "curves": [{"path": "Hip", "channel": "rotation", "keys": [[0, 0]]}]})");
    // The events stand latest first in the file, so code that needs them in time order cannot rely
    // on the order written. Hip turns 100 degrees per second here and 400 in Run, which keeps the
    // two clips easy to tell apart in a blend.
    assets.Write("anim/test/Walk.json", R"({"length": 1, "loop": true,
        "curves": [{"path": "Hip", "channel": "rotation", "interpolation": "linear", "keys": [[0, 0], [1, 100]]}],
        "events": [{"time": 0.75, "name": "Step"}, {"time": 0.25, "name": "Step"}]})");
    assets.Write("anim/test/Run.json", R"({"length": 0.5, "loop": true,
        "curves": [{"path": "Hip", "channel": "rotation", "interpolation": "linear", "keys": [[0, 0], [0.5, 200]]}],
        "events": [{"time": 0.125, "name": "Step"}, {"time": 0.375, "name": "Step"}]})");
    // The events sit exactly on the clip's two ends, the times that are easiest to skip or fire
    // twice.
    assets.Write("anim/test/Jump.json", R"({"length": 0.5,
        "curves": [{"path": "Hip/Knee", "channel": "rotation", "interpolation": "linear", "keys": [[0, 0], [0.5, 50]]}],
        "events": [{"time": 0, "name": "TookOff"}, {"time": 0.5, "name": "Landed"}]})");
    // One key at time 0 holds the scale at 0.5 for the whole clip.
    assets.Write("anim/test/Small.json", R"({"length": 1,
        "curves": [{"path": ".", "channel": "scale.x", "keys": [[0, 0.5]]}]})");
    // Move is listed before Idle, so the default state must come from defaultState and not from
    // the list order. The any-state transitions stand last, although the loaded controller has
    // them in front. Jump's exitTime of 1 means one full pass of the clip, 0.5 s.
    assets.Write("anim/test/Test.json", R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Rate", "type": "float", "default": 1},
                     {"name": "Jump", "type": "trigger"}, {"name": "Reset", "type": "trigger"}],
      "layers": [
        {"name": "Base", "defaultState": "Idle",
         "states": [
           {"name": "Move", "speedParameter": "Rate",
            "motion": {"blend": "Speed", "children": [{"threshold": 1, "motion": "anim/test/Walk.json"},
                                                       {"threshold": 2, "motion": "anim/test/Run.json"}]}},
           {"name": "Idle", "motion": "anim/test/Idle.json"},
           {"name": "Jump", "motion": "anim/test/Jump.json"}],
         "transitions": [
           {"from": "Idle", "to": "Move", "duration": 0.2, "conditions": [{"parameter": "Speed", "greater": 0.5}]},
           {"from": "Move", "to": "Idle", "duration": 0, "conditions": [{"parameter": "Speed", "less": 0.5}]},
           {"from": "Jump", "to": "Idle", "duration": 0, "exitTime": 1},
           {"from": "*", "to": "Jump", "duration": 0.1, "conditions": [{"trigger": "Jump"}]},
           {"from": "*", "to": "Idle", "duration": 0, "conditions": [{"trigger": "Reset"}]}]},
        {"name": "Size", "weight": 0, "states": [{"name": "Small", "motion": "anim/test/Small.json"}]}]})");
}

AnimTestRig::AnimTestRig(bool withRecorder) {
    rig = GameObject::Create("Rig");
    GameObject* hipObject = GameObject::Create("Hip");
    hipObject->transform().SetParent(&rig->transform());
    GameObject* kneeObject = GameObject::Create("Knee");
    kneeObject->transform().SetParent(&hipObject->transform());
    hip = &hipObject->transform();
    knee = &kneeObject->transform();
    // Without a recorder the pointer keeps its null from the header, so such a test must not use
    // it.
    if (withRecorder) recorder = rig->AddComponent<EventRecorder>();
    animator = rig->AddComponent<Animator>();
    // Set once the tree stands, so the clip paths "Hip" and "Hip/Knee" have objects to match.
    animator->SetController("anim/test/Test.json");
}

}  // namespace engine::test
