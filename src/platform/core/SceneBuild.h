#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Builds the objects of one scene or prefab file. Creation is held until Finish, so the
// creation callbacks of the whole file run after every object exists and every
// reference is resolved; on any error nothing of the file stays and SceneError says why.
class SceneBuild {
public:
    enum class Kind { Scene, Prefab };

    SceneBuild(std::string file, Kind kind);
    ~SceneBuild();

    // Builds every object of `objects` (a JSON array) under `parent` (null: roots).
    void BuildObjects(const nlohmann::json& objects, const std::string& jsonPath, Transform* parent);
    GameObject* BuildObject(const nlohmann::json& description, const std::string& jsonPath, Transform* parent);
    // Resolves the references (throws SceneError); the objects still wait for Finish.
    const std::vector<GameObject*>& ResolveReferences();
    // Resolves what is left and runs the creation callbacks. Returns the built roots.
    std::vector<GameObject*> Finish();

    const std::string& File() const { return _file; }
    void DeferRef(std::string path, std::string jsonPath, std::function<bool(GameObject*)> assign);

private:
    GameObject* Resolve(const std::string& path) const;

    std::string _file;
    Kind _kind;
    std::vector<GameObject*> _roots;
    struct PendingRef {
        std::string path;
        std::string jsonPath;
        std::function<bool(GameObject*)> assign;
    };
    std::vector<PendingRef> _refs;
    std::vector<SceneBuild*> _nested;  // prefab instances inside this file
    bool _finished = false;
    bool _nestedBuild = false;
};

}  // namespace engine
