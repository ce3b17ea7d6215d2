/*
 * Loads controller assets and looks up their parts by id or name. Load passes a path under the
 * assets folder through FromJson to a new AnimatorControllerReader; a SceneError from reading or
 * parsing is logged and turned into a null result, so callers must test for null.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimatorControllerReader.h"
#include "platform/core/Fields.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace engine {

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, const std::string& file) {
    return AnimatorControllerReader(file).Read(json);
}

int AnimatorController::FindParameter(int id) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

// A linear search with exact, case-sensitive comparison; a layer index out of range gives the same
// -1 as an unknown name.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<AnimatorController> ResourceLoader<AnimatorController>::Load(const std::string& path) {
    try {
        return AnimatorController::FromJson(ReadJsonFile(Paths::Asset(path), path), path);
    } catch (const SceneError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace engine
