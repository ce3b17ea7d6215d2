#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorChannelTable.h"
#include "platform/anim/AnimatorMotion.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
struct ResourceLoader;

// A state machine asset (assets/anim/NAME.json): parameters, and layers of states that
// play motions, with transitions on parameters, triggers and the end of a clip. Clips
// are files of their own that the states name by asset path. Shared by every
// Animator that uses it; read-only once loaded.
class AnimatorController {
public:
    enum class ParameterType { Float, Trigger };
    struct Parameter {
        std::string name;
        int id;  // Animator::StringToHash(name)
        ParameterType type;
        float defaultValue;
    };
    struct Condition {
        enum class Kind { Greater, Less, Trigger };
        Kind kind;
        int parameter;
        float threshold;
    };
    struct Transition {
        static constexpr int AnyState = -1;
        int from;  // a state index or AnyState
        int to;
        float duration;                 // cross-fade, seconds
        std::optional<float> exitTime;  // normalized time the source must have reached
        bool keepPhase;                 // the destination starts at the source's phase
        bool toSelf;                    // an any-state transition may restart the state it is in
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        AnimatorMotion motion;
        float speed;
        int speedParameter;  // -1: none; otherwise the playback rate is multiplied by it
    };
    struct Layer {
        std::string name;
        float weight;
        int defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;  // any-state ones first, then in file order
        std::vector<bool> channels;           // which channels of the table this layer keys
    };

    // Throws SceneError naming the file and JSON path of the first fault, or of the
    // clip file that cannot be read.
    static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& file);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }
    const AnimatorChannelTable& Channels() const { return _channels; }
    const std::vector<std::unique_ptr<AnimationClip>>& Clips() const { return _clips; }
    const std::string& File() const { return _file; }

    int FindParameter(int id) const;  // -1 when absent
    int FindState(int layer, std::string_view name) const;

private:
    friend class AnimatorControllerReader;

    std::string _file;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    AnimatorChannelTable _channels;
    std::vector<std::unique_ptr<AnimationClip>> _clips;
};

// Resources::Load<AnimatorController>("anim/Player.json"): the path is under assets/.
template <>
struct ResourceLoader<AnimatorController> {
    static std::unique_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace engine
