/*
 * Turns controller JSON into an AnimatorController, resolving the names in it to indices and
 * stopping at the first fault through Fail, which does not return. Read drives the work:
 * parameters first, then each layer with its states, motions and transitions, and finally the
 * channel masks. That order matters, because ParameterOfType and StateIndex find only what has
 * already been stored. The controller under construction and the clip cache are members shared by
 * the methods.
 */
#include "platform/anim/AnimatorControllerReader.h"

#include "platform/anim/AnimJsonReader.h"
#include "platform/anim/Animator.h"
#include "platform/core/Fields.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Paths.h"

#include <algorithm>

namespace engine {

using Controller = AnimatorController;

std::unique_ptr<AnimatorController> AnimatorControllerReader::Read(const nlohmann::json& json) {
    _controller = std::make_unique<AnimatorController>();
    _controller->_file = _file;
    // Cached pointers belong to the clips of the controller built by an earlier Read, so they must
    // not be found again for this one.
    _clipsByPath.clear();
    const AnimJsonReader root(json, _file);
    root.OnlyKeys({"parameters", "layers"});
    if (root.Has("parameters")) ReadParameters(root["parameters"]);
    const AnimJsonReader layers = root["layers"];
    if (layers.Size() == 0) layers.Fail("a controller needs at least one layer");
    for (size_t i = 0; i < layers.Size(); ++i) _controller->_layers.push_back(ReadLayer(layers.At(i)));
    // A separate pass, since reading any layer's clips may touch the channel table: masks are
    // sized from Count() only when every clip of every layer has been read.
    for (auto& layer : _controller->_layers) MarkChannels(layer);
    // The explicit move is needed because a member is not moved from implicitly; it leaves
    // _controller null until the next Read.
    return std::move(_controller);
}

void AnimatorControllerReader::ReadParameters(const AnimJsonReader& list) {
    for (size_t i = 0; i < list.Size(); ++i) {
        const AnimJsonReader p = list.At(i);
        p.OnlyKeys({"name", "type", "default"});
        Controller::Parameter parameter;
        parameter.name = p["name"].String();
        if (parameter.name.empty()) p["name"].Fail("a parameter needs a name");
        parameter.id = Animator::StringToHash(parameter.name);
        const std::string type = p["type"].String();
        if (type == "float") parameter.type = Controller::ParameterType::Float;
        else if (type == "trigger") parameter.type = Controller::ParameterType::Trigger;
        else p["type"].Fail(R"(expected "float" or "trigger")");
        // Refusing a default here means that the next line gives every trigger the value 0, that
        // is, not set.
        if (parameter.type == Controller::ParameterType::Trigger && p.Has("default")) p["default"].Fail("a trigger has no default");
        parameter.defaultValue = p.Number("default", 0);
        // Names must be unique for ParameterOfType, and ids for AnimatorController::FindParameter,
        // which returns the first match. Two different names can hash to one id, and the second
        // parameter would then be out of reach at run time.
        for (const auto& other : _controller->_parameters) {
            if (other.name == parameter.name) p["name"].Fail("a second parameter named '" + parameter.name + "'");
            if (other.id == parameter.id) p["name"].Fail("'" + parameter.name + "' has the same id as '" + other.name + "'; rename one");
        }
        _controller->_parameters.push_back(std::move(parameter));
    }
}

Controller::Layer AnimatorControllerReader::ReadLayer(const AnimJsonReader& l) {
    l.OnlyKeys({"name", "weight", "defaultState", "states", "transitions"});
    Controller::Layer layer;
    layer.name = l["name"].String();
    layer.weight = l.Number("weight", 1);
    if (layer.weight < 0 || layer.weight > 1) l["weight"].Fail("a layer weight lies between 0 and 1");
    const AnimJsonReader states = l["states"];
    if (states.Size() == 0) states.Fail("a layer needs at least one state");
    for (size_t i = 0; i < states.Size(); ++i) {
        Controller::State state = ReadState(states.At(i));
        // Transitions and FindState refer to states by name and take the first match, so a second
        // state of that name could never be reached.
        for (const auto& other : layer.states)
            if (other.name == state.name) states.At(i)["name"].Fail("a second state named '" + state.name + "'");
        layer.states.push_back(std::move(state));
    }
    // Resolved only after the loop has filled layer.states; without the key the first state in the
    // file is the default.
    layer.defaultState = l.Has("defaultState") ? StateIndex(l["defaultState"], layer) : 0;
    if (l.Has("transitions")) {
        const AnimJsonReader transitions = l["transitions"];
        for (size_t i = 0; i < transitions.Size(); ++i) layer.transitions.push_back(ReadTransition(transitions.At(i), layer));
        // The player takes the first transition that may go, so this order is a priority:
        // any-state ones win over those of a single state. The partition is stable to keep file
        // order within both groups: A to B, * to C, B to A, * to D becomes * to C, * to D, A to B,
        // B to A.
        std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                              [](const Controller::Transition& t) { return t.from == Controller::Transition::AnyState; });
    }
    return layer;
}

// Sets a flag for each channel that some clip of the layer has a curve for, whichever state or
// blend child plays it. The mask is indexed like the channel table, and the layer player blends
// only the flagged channels.
void AnimatorControllerReader::MarkChannels(Controller::Layer& layer) const {
    layer.channels.assign(static_cast<size_t>(_controller->_channels.Count()), false);
    for (const auto& state : layer.states) {
        std::vector<const AnimationClip*> clips;
        state.motion.CollectClips(clips);
        for (const AnimationClip* clip : clips)
            for (const auto& curve : clip->Curves()) layer.channels[static_cast<size_t>(curve.channel)] = true;
    }
}

Controller::State AnimatorControllerReader::ReadState(const AnimJsonReader& s) {
    s.OnlyKeys({"name", "motion", "speed", "speedParameter"});
    Controller::State state;
    state.name = s["name"].String();
    if (state.name.empty()) s["name"].Fail("a state needs a name");
    // Without the key the motion stays empty: it yields no leaves, and the state shows the rest
    // pose.
    if (s.Has("motion")) state.motion = ReadMotion(s["motion"]);
    state.speed = s.Number("speed", 1);
    state.speedParameter = s.Has("speedParameter") ? ParameterOfType(s["speedParameter"], Controller::ParameterType::Float) : -1;
    return state;
}

// Recursive: a string is a clip path and ends the descent, and anything else is read as a blend
// whose children are motions again.
AnimatorMotion AnimatorControllerReader::ReadMotion(const AnimJsonReader& m) {
    if (m.Json().is_string()) return AnimatorMotion::Clip(ReadClip(m));
    m.OnlyKeys({"blend", "children"});
    const int parameter = ParameterOfType(m["blend"], Controller::ParameterType::Float);
    const AnimJsonReader children = m["children"];
    if (children.Size() == 0) children.Fail("a blend needs at least one child");
    std::vector<AnimatorMotion::Child> out;
    for (size_t i = 0; i < children.Size(); ++i) {
        const AnimJsonReader c = children.At(i);
        c.OnlyKeys({"threshold", "motion"});
        const float threshold = c["threshold"].Number();
        // Strict order is what AnimatorMotion::CollectLeaves relies on to find the two children
        // around a value and divide by the distance between them. Thresholds 0, 1, 1 fail at the
        // third child.
        if (!out.empty() && threshold <= out.back().threshold) c["threshold"].Fail("thresholds must increase");
        out.push_back({threshold, ReadMotion(c["motion"])});
    }
    return AnimatorMotion::Blend(parameter, std::move(out));
}

// Returns a pointer that the controller owns through _clips. The vector holds unique_ptrs, so its
// growth moves the owners but not the clips, and pointers already given to motions stay valid. The
// cache key is the path text as written, so two spellings of one path are read as two clips.
const AnimationClip* AnimatorControllerReader::ReadClip(const AnimJsonReader& pathJson) {
    const std::string path = pathJson.String();
    if (auto it = _clipsByPath.find(path); it != _clipsByPath.end()) return it->second;
    if (!Paths::StaysInAssets(path)) pathJson.Fail("the clip path leads out of the assets folder");
    std::unique_ptr<AnimationClip> clip;
    try {
        clip = AnimationClip::FromJson(ReadJsonFile(Paths::Asset(path), path), path, _controller->_channels);
    } catch (const SceneError& e) {
        // Reports the fault at the place in the controller that names the clip, keeping the inner
        // message, so that both files can be found from one error.
        pathJson.Fail(std::string("clip not usable: ") + e.what());
    }
    const AnimationClip* raw = clip.get();
    _controller->_clips.push_back(std::move(clip));
    _clipsByPath[path] = raw;
    return raw;
}

Controller::Transition AnimatorControllerReader::ReadTransition(const AnimJsonReader& t, const Controller::Layer& layer) {
    t.OnlyKeys({"from", "to", "duration", "exitTime", "keepPhase", "toSelf", "conditions"});
    Controller::Transition transition;
    // The asterisk is tested before state names, so a state called "*" could not be named as a
    // source.
    transition.from = t["from"].Json() == "*" ? Controller::Transition::AnyState : StateIndex(t["from"], layer);
    transition.to = StateIndex(t["to"], layer);
    transition.duration = t.Number("duration", 0.1f);
    if (transition.duration < 0) t["duration"].Fail("a duration is 0 or more seconds");
    if (t.Has("exitTime")) {
        // An exit time is measured on the clock of one source state, which an any-state transition
        // does not have.
        if (transition.from == Controller::Transition::AnyState) t["exitTime"].Fail("an any-state transition has no exit time");
        // Counted in passes and allowed above 1, because the player does not wrap a state's time:
        // 2.5 means halfway through the third pass.
        transition.exitTime = t["exitTime"].Number();
        if (*transition.exitTime < 0) t["exitTime"].Fail("an exit time is 0 or more");
    }
    transition.keepPhase = t.Bool("keepPhase", false);
    transition.toSelf = t.Bool("toSelf", false);
    if (t.Has("conditions")) {
        const AnimJsonReader conditions = t["conditions"];
        for (size_t i = 0; i < conditions.Size(); ++i) transition.conditions.push_back(ReadCondition(conditions.At(i)));
    }
    // An empty condition list always holds, so a transition with neither would leave its source
    // state as soon as it was tried.
    if (transition.conditions.empty() && !transition.exitTime) t.Fail("a transition needs conditions or an exit time");
    return transition;
}

Controller::Condition AnimatorControllerReader::ReadCondition(const AnimJsonReader& c) {
    c.OnlyKeys({"parameter", "greater", "less", "trigger"});
    if (c.Has("trigger")) {
        if (c.Has("parameter")) c.Fail(R"(a condition names either a "trigger" or a "parameter")");
        return {Controller::Condition::Kind::Trigger, ParameterOfType(c["trigger"], Controller::ParameterType::Trigger), 0};
    }
    const int parameter = ParameterOfType(c["parameter"], Controller::ParameterType::Float);
    // The two flags are equal when both keys or neither are present, and both cases are refused. A
    // range takes two conditions, such as greater 0.1 and less 0.5, since all conditions of a
    // transition must hold.
    if (c.Has("greater") == c.Has("less")) c.Fail(R"(a float condition has one of "greater" or "less")");
    if (c.Has("greater")) return {Controller::Condition::Kind::Greater, parameter, c["greater"].Number()};
    return {Controller::Condition::Kind::Less, parameter, c["less"].Number()};
}

// Returns the index in _parameters, which is also the index of the live value in
// AnimatorParameters. Names are unique, so the first match decides: a wrong type fails at once
// instead of searching on.
int AnimatorControllerReader::ParameterOfType(const AnimJsonReader& name, Controller::ParameterType type) {
    const std::string n = name.String();
    for (size_t i = 0; i < _controller->_parameters.size(); ++i) {
        const auto& p = _controller->_parameters[i];
        if (p.name != n) continue;
        if (p.type != type) name.Fail("'" + n + "' is not a " + (type == Controller::ParameterType::Float ? "float" : "trigger"));
        return static_cast<int>(i);
    }
    name.Fail("no parameter named '" + n + "'");
}

// Sees only the states already stored in this layer, so a transition cannot lead to another layer.
int AnimatorControllerReader::StateIndex(const AnimJsonReader& name, const Controller::Layer& layer) {
    const std::string n = name.String();
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == n) return static_cast<int>(i);
    name.Fail("no state named '" + n + "' in layer '" + layer.name + "'");
}

}  // namespace engine
