/*
 * Loads resources by path and turns prefabs into scene objects. Resources::Load checks the path
 * here, calls the type's loader and caches the result, so later calls share one pointer. Bad data
 * surfaces as SceneError inside and leaves as a logged error and null.
 */
#include "platform/core/Resources.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneBuild.h"

namespace engine {

// The type in the key makes the cast back from void valid, and shared_ptr<void> still deletes
// through the original type. Failed loads are cached as null and not retried until Clear.
std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

bool Resources::StaysInAssets(const std::string& path) {
    if (Paths::StaysInAssets(path)) return true;
    Log::Error("The resource path '" + path + "' leads out of the assets folder; nothing is loaded");
    return false;
}

std::unique_ptr<Prefab> ResourceLoader<Prefab>::Load(const std::string& path) {
    auto prefab = std::make_unique<Prefab>();
    prefab->path = path;
    // Relative to assets and also the label in error messages: "ui/box" gives
    // "resources/ui/box.json".
    prefab->file = "resources/" + path + ".json";
    try {
        prefab->root = ReadJsonFile(Paths::Asset(prefab->file), prefab->file);
    } catch (const SceneError& e) {
        Log::Error(e.what());
        return nullptr;
    }
    return prefab;
}

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: no prefab");
        return nullptr;
    }
    try {
        SceneBuild build(prefab->file, SceneBuild::Kind::Prefab);
        build.BuildObject(prefab->root, "", parent);
        // One object was built with this SceneBuild, and the first entry is returned.
        return build.Finish().front();
    } catch (const SceneError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

GameObject* Instantiate(const Prefab* prefab, const Vector3& position, float rotation, Transform* parent) {
    GameObject* object = Instantiate(prefab, parent);
    // A failed build has already been logged, so null just passes through.
    if (object) {
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
    }
    return object;
}

}  // namespace engine
