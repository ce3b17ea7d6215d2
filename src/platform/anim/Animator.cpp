/*
 * Drives one object's controller asset. SetController loads it, makes a player for each layer, and
 * has Bind resolve the channel table to child objects and their rest values. Evaluate then updates
 * the layers, samples them, blends their poses over layer 0, writes the result to the targets and
 * sends the collected events. _targets, _rest and _pose follow the order of the channel table, so
 * one index means the same channel in each.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace engine {

namespace {
const char* const NoController = "no controller, so calls to it are ignored";

// Names seen by StringToHash, so problems can be logged by name.
std::map<int, std::string>& HashedNames() {
    // A function-local static is built on first use, so names can be hashed even while other
    // statics are being initialised.
    static std::map<int, std::string> names;
    return names;
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended, which would change the hash where
    // char is signed.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const int id = static_cast<int>(hash);
    // The first name to give an id keeps it, so if two names collide, warnings show the earlier
    // one.
    HashedNames().try_emplace(id, name);
    return id;
}

void Animator::Describe(Fields& fields) {
    fields("Controller", _controllerPath);
    bool enabled = Enabled();
    fields("Enabled", enabled);
    SetEnabled(enabled);
}

void Animator::Awake() {
    if (!_controllerPath.empty()) SetController(_controllerPath);
}

void Animator::OnEnable() {
    Restart();
    Engine::Current().Get<AnimationSystem>()->Add(*this);
}

void Animator::OnDisable() { Engine::Current().Get<AnimationSystem>()->Remove(*this); }

void Animator::SetController(const std::string& path) {
    _controllerPath = path;
    _controller = Resources::Load<AnimatorController>(path);
    _parameters.Bind(_controller);
    _layers.clear();
    _layerWeights.clear();
    // When the load gives null, no layers or targets remain and Evaluate returns at once.
    if (_controller) {
        for (size_t i = 0; i < _controller->Layers().size(); ++i) {
            _layers.push_back(std::make_unique<AnimatorLayerPlayer>(*_controller, static_cast<int>(i)));
            // Layer 0 is the base the others blend over, so a weight set for it in the asset is
            // ignored.
            _layerWeights.push_back(i == 0 ? 1.0f : _controller->Layers()[i].weight);
        }
    }
    Bind();
    Restart();
}

// Rest values are read from the objects as they stand, so a pose left by an earlier controller
// becomes the new rest pose.
void Animator::Bind() {
    _targets.clear();
    _rest.clear();
    if (!_controller) return;
    for (const auto& entry : _controller->Channels().Entries()) {
        Transform* target = entry.path.empty() ? &transform() : transform().Find(entry.path);
        if (!target) Warn("no child object '" + entry.path + "' for its clips to pose");
        // A missing object still takes a slot, with a null target and a rest value of 0, so later
        // indices stay in step with the table.
        _targets.emplace_back(target ? &target->gameObject() : nullptr);
        _rest.push_back(target ? ReadChannel(*target, entry.channel) : 0.0f);
    }
    _pose = _rest;
}

void Animator::Restart() {
    for (auto& layer : _layers) layer->Restart(_rest);
}

void Animator::Evaluate(float deltaTime) {
    if (!_controller) return;
    const float delta = deltaTime * _speed;
    _events.clear();
    // A layer at weight 0 is still updated, so it moves on even though the blend below skips it.
    for (size_t i = 0; i < _layers.size(); ++i)
        _layers[i]->Update(delta, _parameters, i == 0 || _layerWeights[i] > 0, _events);
    for (auto& layer : _layers) layer->Sample(_rest);

    _pose = _layers.front()->Pose();
    const auto& entries = _controller->Channels().Entries();
    for (size_t i = 1; i < _layers.size(); ++i) {
        const float weight = _layerWeights[i];
        if (weight <= 0) continue;
        const auto& mask = _controller->Layers()[i].channels;
        const auto& pose = _layers[i]->Pose();
        // Each layer blends over the result so far, on the channels its mask sets. A position of
        // 10 with layer 1 at 20 and weight 0.5 gives 15; layer 2 at 35 and weight 0.2 then gives
        // 19.
        for (size_t c = 0; c < _pose.size(); ++c)
            if (mask[c]) _pose[c] = BlendChannel(entries[c].channel, _pose[c], pose[c], weight);
    }
    Apply();
    // Sent after Apply, so handlers see this frame's pose on the objects.
    SendEvents();
}

void Animator::Apply() {
    const auto& entries = _controller->Channels().Entries();
    // A target may be destroyed after Bind; its channels are then skipped.
    for (size_t c = 0; c < _targets.size(); ++c)
        if (GameObject* target = _targets[c].Get()) WriteChannel(target->transform(), entries[c].channel, _pose[c]);
}

void Animator::SendEvents() {
    if (_events.empty()) return;
    const Ref<GameObject> self(&gameObject());
    // By index, and cleared after, so the list keeps its capacity.
    for (size_t i = 0; i < _events.size(); ++i) {
        if (!self) return;  // a handler destroyed the object
        const std::string& name = *_events[i];
        if (!self->SendMessage(name)) Warn("no component handles the clip event '" + name + "'");
    }
    _events.clear();
}

void Animator::SetFloat(int id, float value) {
    if (!_parameters.SetFloat(id, value)) WarnParameter(id, "float");
}

float Animator::GetFloat(int id) const {
    float value = 0;
    if (!_parameters.GetFloat(id, value)) WarnParameter(id, "float");
    return value;
}

void Animator::SetTrigger(int id) {
    if (!_parameters.SetTrigger(id, true)) WarnParameter(id, "trigger");
}

void Animator::ResetTrigger(int id) {
    if (!_parameters.SetTrigger(id, false)) WarnParameter(id, "trigger");
}

// Guards the calls that take a layer number, which index _layers and _layerWeights unchecked once
// this returns true.
bool Animator::ValidLayer(int layer) const {
    if (!_controller) {
        Warn(NoController);
        return false;
    }
    if (layer >= 0 && layer < LayerCount()) return true;
    Warn("no layer " + std::to_string(layer));
    return false;
}

float Animator::GetLayerWeight(int layer) const {
    if (!ValidLayer(layer)) return 0;
    return _layerWeights[static_cast<size_t>(layer)];
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is left alone without a warning, as its weight stays 1.
    if (!ValidLayer(layer) || layer == 0) return;
    _layerWeights[static_cast<size_t>(layer)] = std::clamp(weight, 0.0f, 1.0f);
}

// A negative rate becomes 0, so playback cannot be set to run backwards; there is no upper limit.
void Animator::SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

void Animator::Play(std::string_view state, int layer) {
    if (!ValidLayer(layer)) return;
    const int index = _controller->FindState(layer, state);
    if (index < 0) {
        Warn("no state '" + std::string(state) + "' in layer " + std::to_string(layer));
        return;
    }
    _layers[static_cast<size_t>(layer)]->Play(index);
}

std::string Animator::CurrentStateName(int layer) const {
    if (!ValidLayer(layer)) return {};
    const int state = _layers[static_cast<size_t>(layer)]->CurrentState();
    return _controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].name;
}

bool Animator::IsInTransition(int layer) const { return ValidLayer(layer) && _layers[static_cast<size_t>(layer)]->Fading(); }

float Animator::NormalizedTime(int layer) const {
    return ValidLayer(layer) ? _layers[static_cast<size_t>(layer)]->NormalizedTime() : 0.0f;
}

// Keyed by the message text, so a problem met every frame is logged once while one with another
// name still appears. The set outlives a change of controller, so a text already logged stays
// quiet.
void Animator::Warn(const std::string& problem) const {
    if (!_warned.insert(problem).second) return;
    const std::string asset = _controllerPath.empty() ? "no controller" : _controllerPath;
    Log::Warning("Animator on '" + gameObject().Name() + "' (" + asset + "): " + problem);
}

void Animator::WarnParameter(int id, const char* kind) const {
    if (!_controller) return Warn(NoController);
    auto it = HashedNames().find(id);
    // An id that did not come from StringToHash has no name and is shown as its number, such as
    // #42.
    const std::string name = it != HashedNames().end() ? it->second : "#" + std::to_string(id);
    Warn("no " + std::string(kind) + " parameter '" + name + "'");
}

ENGINE_REGISTER_COMPONENT(Animator);

}  // namespace engine
