#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class GameObject;
class Transform;
struct Vector3;

// A stored object template: assets/resources/PATH.json, one object description.
struct Prefab {
    std::string path;
    std::string file;
    nlohmann::json root;
};

// How a resource type is read from assets/resources/; modules specialise it
// (textures, clips). Load returns null, after a logged error, when it cannot be read.
template <class T>
struct ResourceLoader;

template <>
struct ResourceLoader<Prefab> {
    static std::unique_ptr<Prefab> Load(const std::string& path);
};

// Loaded once per path and kept for the life of the process. A path that leads out of
// the assets folder loads nothing.
class Resources {
public:
    template <class T>
    static T* Load(const std::string& path) {
        auto key = std::make_pair(std::type_index(typeid(T)), path);
        auto& cache = Cache();
        auto it = cache.find(key);
        if (it == cache.end()) {
            std::unique_ptr<T> loaded = StaysInAssets(path) ? ResourceLoader<T>::Load(path) : nullptr;
            T* raw = loaded.get();
            cache.emplace(key, std::shared_ptr<void>(std::move(loaded)));
            return raw;
        }
        return static_cast<T*>(it->second.get());
    }
    // Drops every cached resource (tests that rewrite resource files).
    static void Clear() { Cache().clear(); }

private:
    // Logs an error for a path that could lead out of the assets folder.
    static bool StaysInAssets(const std::string& path);
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Cache();
};

// Makes a copy of a prefab as a new active object, under `parent` or as a root.
// Returns null (after a logged error) when the prefab's data is bad.
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, float rotation, Transform* parent = nullptr);

}  // namespace engine
