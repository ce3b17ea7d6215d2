#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace engine {

class Engine;

// An engine service with a part in the frame (platform events, input, physics,
// animation, drawing, audio). Every engine makes one of each registered kind, in
// order; subsystems outlive every game object of their engine.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    virtual void BeginFrame() {}   // platform events, input actions, UI pointer events
    virtual void FixedStep() {}    // after every FixedUpdate of one step (physics)
    virtual void AfterUpdate() {}  // after Update and routines (animators)
    virtual void Draw() {}         // after LateUpdate
    virtual void EndFrame() {}     // after deferred destroys and the scene swap
    // Before the objects of a newly loaded scene are created; `settings` is the scene file's "settings".
    virtual void SceneLoading(const nlohmann::json& /*settings*/) {}
};

class SubsystemRegistry {
public:
    using Factory = std::function<std::unique_ptr<Subsystem>(Engine&)>;
    // Lower order runs first in every phase.
    static bool Register(int order, Factory factory);
    static std::vector<std::pair<int, Factory>> Factories();
};

}  // namespace engine

#define ENGINE_REGISTER_SUBSYSTEM(Type, order)                                                       \
    [[maybe_unused]] static const bool Type##_subsystem = ::engine::SubsystemRegistry::Register( \
        order, [](::engine::Engine& e) { return std::unique_ptr<::engine::Subsystem>(new Type(e)); })
