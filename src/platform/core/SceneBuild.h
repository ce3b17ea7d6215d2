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
    // True when `file` is this build's or that of a file it is placed in.
    bool IsBuilding(const std::string& file) const;

    std::string _file;
    Kind _kind;
    std::vector<GameObject*> _roots;
    struct PendingRef {
        std::string path;
        std::string jsonPath;
        std::function<bool(GameObject*)> assign;
    };
    std::vector<PendingRef> _refs;
    const SceneBuild* _outer = nullptr;  // the file this prefab is placed in
    bool _finished = false;
};

}  // namespace engine
