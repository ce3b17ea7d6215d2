#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Subsystem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

struct EngineOptions {
    bool headless = true;  // no window, no sound device, virtual input
    int width = 1280;
    int height = 720;
    std::string title = "Athlete";
    // Frames go through an offscreen picture that RenderSystem::ReadFrame can read back
    // (screenshots, tests); otherwise they are drawn straight into the window.
    bool keepFrames = false;
};

// The object model's owner and the frame loop. One engine at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    const EngineOptions& Options() const { return _options; }

    // One frame: platform events and input, fixed steps, Update, routines, animators,
    // LateUpdate, drawing, deferred destroys and the scene swap.
    void RunFrame(float realDelta);
    // True while RunFrame runs: objects must not be deleted under the frame's loops.
    bool InFrame() const { return _inFrame; }

    template <class T>
    T* Get() const {
        for (auto& s : _subsystems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    RoutineRunner& Routines() { return _routines; }

    // Engine side: the object model.
    GameObject* NewObject(std::string name, Transform* parent);
    void AttachComponent(GameObject& owner, std::unique_ptr<Component> component);
    // While creation is held (loading a file), new components wait for ReleaseCreation,
    // which runs Awake on every held component of an active object, then OnEnable.
    void HoldCreation();
    void ReleaseCreation();
    // Drops objects made while creation was held, without callbacks (a file that failed to load).
    void DiscardHeld(const std::vector<GameObject*>& roots);

    // `changed` in hierarchy order, parents first.
    void ActivationChanged(const std::vector<GameObject*>& changed, bool nowActive);
    void ComponentEnabledChanged(Component& component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void MakePersistent(GameObject& object);
    // Every root but the persistent ones and `keep` (a scene being swapped in).
    void DestroyNonPersistent(const std::vector<GameObject*>& keep = {});
    void FlushDestroys();

    const std::vector<Transform*>& Roots() const { return _roots; }
    void RootChanged(Transform& transform, bool isRoot);

    void NotifySceneLoading(const nlohmann::json& settings);

private:
    void RunStarts();
    // Awake then OnEnable for components whose object is active: engine components first.
    void CreateAndEnable(const std::vector<Component*>& components);
    void CallAwake(Component& c);
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void CallDestroy(Component& c);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    // Calls `call` on the started, enabled and active components of `list` that were there
    // when the pass began, in creation order, and takes off the list those whose type turned
    // out to have no such callback.
    template <class F>
    void Dispatch(std::vector<Component*>& list, unsigned char callback, F&& call);
    // Takes the components for which `gone` holds off every list.
    template <class P>
    void ForgetComponents(P&& gone);

    EngineOptions _options;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
    // The components that may have each per-frame callback, in creation order.
    std::vector<Component*> _fixedUpdaters;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _starting;  // RunStarts' pass; kept for its capacity
    std::vector<Component*> _held;
    int _holdDepth = 0;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    RoutineRunner _routines;
    std::vector<std::unique_ptr<Subsystem>> _subsystems;
    bool _inFrame = false;
};

}  // namespace engine
