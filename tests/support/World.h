#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <filesystem>
#include <string>

namespace engine::test {

// A headless engine for one test: its own temporary data directory (preferences and
// records start empty), a fixed frame time, and optionally a scene loaded at once.
class World {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    World();
    explicit World(const std::string& scene);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() { return *_engine; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // Runs whole frames of FrameTime (or `delta`) each.
    void Step(int frames = 1, float delta = FrameTime);
    // Runs frames until `seconds` of real time have passed.
    void StepSeconds(float seconds, float delta = FrameTime);

    template <class T>
    T* Find(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<Engine> _engine;
};

}  // namespace engine::test
