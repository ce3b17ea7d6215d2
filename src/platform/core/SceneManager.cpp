/*
 * Reads scene files, checks their top level and replaces the current scene. A load either swaps at
 * once or leaves its parsed file in the shared state, where SwapPending picks it up; there is room
 * for one, so a later load replaces an earlier one. Objects are built only in the swap, so a
 * malformed file shows at the load call but a bad object or reference only at the swap.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneBuild.h"

#include <optional>

namespace engine {

using nlohmann::json;

namespace {
struct SceneFile {
    std::string name;
    // Path inside the assets folder, which also names the file in error messages.
    std::string label;
    json data;
};

struct State {
    std::string active;
    json settings = json::object();
    std::optional<SceneFile> pending;
};
State& S() {
    static State state;
    return state;
}

// The name becomes a single path segment, so separators and the dot names are refused: ".." or
// "a/b" would lead away from the scenes folder.
bool ValidName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

SceneFile Read(const std::string& name) {
    SceneFile file{name, "scenes/" + name + ".json", {}};
    if (!ValidName(name)) throw SceneError("no scene named '" + name + "'");
    file.data = ReadJsonFile(Paths::Asset(file.label), file.label);
    if (!file.data.is_object()) throw SceneError(file.label + ": /: expected an object");
    for (auto it = file.data.begin(); it != file.data.end(); ++it)
        if (it.key() != "objects" && it.key() != "settings")
            throw SceneError(file.label + ": /" + it.key() + ": unknown scene key '" + it.key() + "'");
    if (!file.data.contains("objects") || !file.data["objects"].is_array())
        throw SceneError(file.label + ": /objects: expected an array of objects");
    if (file.data.contains("settings") && !file.data["settings"].is_object())
        throw SceneError(file.label + ": /settings: expected an object");
    return file;
}

// Builds the new scene's objects and applies its settings first, so a file that fails
// leaves the current scene as it was; then the old scene goes and the new one is created
// and enabled.
void Swap(const SceneFile& file) {
    auto& engine = Engine::Current();
    SceneBuild build(file.label, SceneBuild::Kind::Scene);
    build.BuildObjects(file.data["objects"], "/objects", nullptr);
    // Resolving now brings out a bad reference while the old scene still stands. The list belongs
    // to `build` and stays valid as long as it does.
    const auto& roots = build.ResolveReferences();
    json settings = file.data.value("settings", json::object());
    // A subsystem may refuse the settings after earlier ones have taken them, so the handler sends
    // the current scene's settings round again before it gives up.
    try {
        engine.NotifySceneLoading(settings);
    } catch (const SceneError& e) {
        engine.NotifySceneLoading(S().settings);  // what the current scene had
        throw SceneError(file.label + ": " + e.what());
    }
    engine.DestroyNonPersistent(roots);
    // The old objects must be gone before Finish runs the new scene's creation callbacks. The
    // settings are stored before Finish too, so those callbacks read the new ones.
    engine.FlushDestroys();
    auto& s = S();
    s.settings = std::move(settings);
    build.Finish();
    s.active = file.name;
    SceneManager::SceneLoaded().Invoke(file.name);
}
}  // namespace

bool SceneManager::LoadSceneAsync(const std::string& name) {
    try {
        // Read throws before the assignment, so a failed load leaves an earlier pending scene in
        // place.
        S().pending = Read(name);
        return true;
    } catch (const SceneError& e) {
        Log::Error(e.what());
        return false;
    }
}

void SceneManager::LoadScene(const std::string& name) {
    SceneFile file = Read(name);
    // Drops an older request, which would otherwise replace this scene at the next SwapPending.
    S().pending.reset();
    // Inside a frame the swap waits for the frame's end, as an asynchronous load does.
    if (Engine::Current().InFrame()) S().pending = std::move(file);
    else Swap(file);
}

void SceneManager::SwapPending() {
    auto& s = S();
    if (!s.pending) return;
    // Taken out of the state before the swap, because a callback run by the swap may ask for
    // another scene, and that request must remain for the next call.
    SceneFile file = std::move(*s.pending);
    s.pending.reset();
    try {
        Swap(file);
    } catch (const SceneError& e) {
        Log::Error(e.what());  // the current scene stays
    }
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }
const json& SceneManager::ActiveSceneSettings() { return S().settings; }

// Reads the list anew on each call. Entries that are not strings are skipped, so ["a", 3, "b"]
// gives "a" and "b"; a file with an error is logged and gives an empty list.
std::vector<std::string> SceneManager::BuildScenes() {
    std::vector<std::string> names;
    try {
        const json list = ReadJsonFile(Paths::Asset("scenes/scenes.json"), "scenes/scenes.json");
        const auto scenes = list.is_object() ? list.find("scenes") : list.end();
        if (scenes == list.end() || !scenes->is_array()) throw SceneError("scenes/scenes.json: /scenes: expected an array of names");
        for (auto& n : *scenes)
            if (n.is_string()) names.push_back(n.get<std::string>());
    } catch (const SceneError& e) {
        Log::Error(e.what());
    }
    return names;
}

Event<const std::string&>& SceneManager::SceneLoaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

// Listeners go as well, so whoever needs SceneLoaded must subscribe again.
void SceneManager::Reset() {
    S().active.clear();
    S().settings = json::object();
    S().pending.reset();
    SceneLoaded().Clear();
}

}  // namespace engine
