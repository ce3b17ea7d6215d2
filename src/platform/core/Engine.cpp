/*
 * Owns the game objects and subsystems, drives each frame and decides when component callbacks
 * run. AttachComponent enters a component in the start and per-frame lists, and CallAwake,
 * CallEnable, CallDisable and CallDestroy use its flags to keep callbacks in order and from
 * repeating. While creation is held, components also gather in _held without callbacks, and
 * ReleaseCreation wakes them together. Destruction has two stages: RequestDestroy marks and
 * queues, and FlushDestroys runs the final callbacks and frees memory, at the end of a frame or
 * when the engine goes.
 */
#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneChanges.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {
Engine* current = nullptr;

std::vector<std::pair<int, SubsystemRegistry::Factory>>& SubsystemFactories() {
    static std::vector<std::pair<int, SubsystemRegistry::Factory>> factories;
    return factories;
}
}  // namespace

bool SubsystemRegistry::Register(int order, Factory factory) {
    SubsystemFactories().emplace_back(order, std::move(factory));
    return true;
}

std::vector<std::pair<int, SubsystemRegistry::Factory>> SubsystemRegistry::Factories() {
    // Sorts a copy, stably: factories with equal order keep the order in which they registered.
    auto factories = SubsystemFactories();
    std::stable_sort(factories.begin(), factories.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return factories;
}

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) {
        Log::Error("a second engine was created while one exists");
        std::abort();
    }
    // Set before the factories run, so a subsystem's constructor can already use
    // Engine::Current().
    current = this;
    Time::Reset();
    SceneManager::Reset();
    for (auto& [order, factory] : SubsystemRegistry::Factories()) _subsystems.push_back(factory(*this));
}

Engine::~Engine() {
    // Objects go first, so their OnDisable and OnDestroy still find the subsystems, which are then
    // removed last-built first.
    for (Transform* root : std::vector<Transform*>(_roots)) RequestDestroy(root->gameObject());
    FlushDestroys();
    _routines.Clear();
    while (!_subsystems.empty()) _subsystems.pop_back();
    SceneManager::Reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

// Calls one per-frame callback on the components that are ready, and learns which of them lack it:
// a default implementation sets its bit in _defaultCallbacks, and such components leave the list
// after the loop, where erasing cannot shift the indexes. With 5 components at the start and 2
// added by callbacks, the loop makes 5 visits and the new ones wait for the next dispatch.
template <class F>
void Engine::Dispatch(std::vector<Component*>& list, unsigned char callback, F&& call) {
    // By index over the components there at the start: a callback may add components.
    const size_t count = list.size();
    bool defaultsRan = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->_started || !c->_enabled || c->_destroying || !c->_gameObject->_activeInHierarchy) continue;
        call(*c);
        defaultsRan = defaultsRan || (c->_defaultCallbacks & callback);
    }
    if (defaultsRan) std::erase_if(list, [callback](Component* c) { return c->_defaultCallbacks & callback; });
}

// These lists hold bare pointers, so this must run before the components are freed.
template <class P>
void Engine::ForgetComponents(P&& gone) {
    for (auto* list : {&_held, &_pendingStart, &_fixedUpdaters, &_updaters, &_lateUpdaters}) std::erase_if(*list, gone);
}

void Engine::RunFrame(float realDelta) {
    _inFrame = true;
    Time::BeginFrame(realDelta);
    for (auto& s : _subsystems) s->BeginFrame();
    RunStarts();
    while (Time::TakeFixedStep()) {
        Time::SetInFixedStep(true);
        Dispatch(_fixedUpdaters, Component::FixedUpdateCallback, [](Component& c) { c.FixedUpdate(); });
        for (auto& s : _subsystems) s->FixedStep();
        Time::SetInFixedStep(false);
    }
    // Runs again for components attached during the fixed steps, so that they can start before
    // this frame's Update.
    RunStarts();
    Dispatch(_updaters, Component::UpdateCallback, [](Component& c) { c.Update(); });
    _routines.Tick();
    for (auto& s : _subsystems) s->AfterUpdate();
    Dispatch(_lateUpdaters, Component::LateUpdateCallback, [](Component& c) { c.LateUpdate(); });
    for (auto& s : _subsystems) s->Draw();
    _inFrame = false;
    FlushDestroys();
    SceneManager::SwapPending();
    for (auto& s : _subsystems) s->EndFrame();
}

void Engine::RunStarts() {
    if (_pendingStart.empty()) return;
    // Components attached by a Start wait in _pendingStart for the next pass, after those
    // that still wait for their object.
    _starting.swap(_pendingStart);
    // Waiting components are packed to the front of the same vector. With A ready, B inactive and
    // A's Start attaching D, _starting becomes [B], then [B, D], which is what _pendingStart holds
    // at the end.
    size_t waiting = 0;
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* c = _starting[i];
        if (c->_destroying) continue;
        if (c->_awoken && c->_enabled && c->_gameObject->_activeInHierarchy) {
            c->_started = true;
            c->Start();
        } else {
            _starting[waiting++] = c;
        }
    }
    _starting.resize(waiting);
    _starting.insert(_starting.end(), _pendingStart.begin(), _pendingStart.end());
    _pendingStart.clear();
    _pendingStart.swap(_starting);
}

GameObject* Engine::NewObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(std::move(name)));
    GameObject* object = _objects.back().get();
    _roots.push_back(&object->transform());
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

void Engine::RootChanged(Transform& transform, bool isRoot) {
    auto it = std::find(_roots.begin(), _roots.end(), &transform);
    if (isRoot && it == _roots.end()) _roots.push_back(&transform);
    if (!isRoot && it != _roots.end()) _roots.erase(it);
}

void Engine::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = &owner;
    SceneChanges::ShapeChanged();
    owner._components.push_back(std::move(component));
    _fixedUpdaters.push_back(c);
    _updaters.push_back(c);
    _lateUpdaters.push_back(c);
    _pendingStart.push_back(c);
    // A component added to an object already marked shares its fate: it gets no OnEnable or Start
    // and goes with the object.
    if (owner._destroying) c->_destroying = true;
    if (_holdDepth > 0) {
        c->_held = true;
        _held.push_back(c);
        return;
    }
    if (owner._activeInHierarchy) {
        CallAwake(*c);
        CallEnable(*c);
    }
}

void Engine::CallAwake(Component& c) {
    if (c._awoken || c._held) return;
    // Set before the call, so a nested request during Awake does not run it twice; the other Call
    // methods do the same.
    c._awoken = true;
    c.Awake();
}

void Engine::CallEnable(Component& c) {
    // Callers may ask freely, since the conditions are checked here. Awake comes first, and a
    // component switched off or marked in its own Awake gets no OnEnable.
    if (c._enabledCalled || !c._awoken || c._held || !c._enabled || c._destroying || !c._gameObject->_activeInHierarchy) return;
    c._enabledCalled = true;
    c.OnEnable();
}

void Engine::CallDisable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    c.OnDisable();
}

void Engine::CallDestroy(Component& c) {
    if (!c._awoken || c._destroyCalled) return;
    c._destroyCalled = true;
    c.OnDestroy();
}

void Engine::HoldCreation() { ++_holdDepth; }

void Engine::ReleaseCreation() {
    // Holds nest: only the outermost release runs callbacks.
    if (--_holdDepth > 0) return;
    SceneChanges::Changed();  // the held components' fields were set since they were attached
    // Moved out and unmarked before the callbacks, so a component they create is not held, and a
    // nested hold gathers a list of its own.
    std::vector<Component*> held = std::move(_held);
    _held.clear();
    for (Component* c : held) c->_held = false;
    CreateAndEnable(held);
}

// Three passes: engine components are awoken and enabled one by one, then the others are all
// awoken, then all enabled. With an engine component B and game components S and T, the calls run
// B.Awake, B.OnEnable, S.Awake, T.Awake, S.OnEnable, T.OnEnable, so S.OnEnable may rely on T's
// Awake.
void Engine::CreateAndEnable(const std::vector<Component*>& components) {
    auto awake = [this](Component* c) {
        if (c->_gameObject->_activeInHierarchy && !c->_destroying) CallAwake(*c);
    };
    for (Component* c : components)
        if (c->IsEngineComponent()) {
            awake(c);
            CallEnable(*c);
        }
    for (Component* c : components)
        if (!c->IsEngineComponent()) awake(c);
    for (Component* c : components)
        if (!c->IsEngineComponent()) CallEnable(*c);
}

// Frees the given trees at once, without OnDisable or OnDestroy. The engine's lists are filtered
// before the objects are freed, because the filters read each component's _gameObject.
void Engine::DiscardHeld(const std::vector<GameObject*>& roots) {
    SceneChanges::ShapeChanged();
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) root->CollectSubtree(doomed, true);
    for (GameObject* o : doomed) {
        o->_destroying = true;
        for (auto& c : o->_components) c->_destroying = true;
    }
    for (GameObject* root : roots) {
        if (Transform* parent = root->transform().Parent()) std::erase(parent->_children, &root->transform());
        root->transform()._parent = nullptr;
        std::erase(_roots, &root->transform());
    }
    // Only what this build made goes: objects already queued for destruction stay
    // alive until their queue is flushed.
    std::sort(doomed.begin(), doomed.end());
    auto isDoomed = [&](const GameObject* o) { return std::binary_search(doomed.begin(), doomed.end(), o); };
    ForgetComponents([&](const Component* c) { return isDoomed(c->_gameObject); });
    std::erase_if(_componentDestroyQueue, [&](const Component* c) { return isDoomed(c->_gameObject); });
    std::erase_if(_destroyQueue, isDoomed);
    std::erase_if(_objects, [&](const std::unique_ptr<GameObject>& o) { return isDoomed(o.get()); });
}

void Engine::ActivationChanged(const std::vector<GameObject*>& changed, bool nowActive) {
    SceneChanges::Changed();
    if (nowActive) {
        std::vector<Component*> components;
        for (GameObject* o : changed)
            for (auto& c : o->_components) components.push_back(c.get());
        CreateAndEnable(components);
        return;
    }
    for (GameObject* o : changed) {
        // By index with the size read anew, since OnDisable may add components to this object.
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            CallDisable(c);
            _routines.StopAll(&c);
        }
    }
}

void Engine::ComponentEnabledChanged(Component& c) {
    SceneChanges::Changed();
    // On an inactive object the flag alone changes; CreateAndEnable reads it when the object comes
    // on.
    if (!c._gameObject->_activeInHierarchy) return;
    if (c._enabled) CallEnable(c);
    else CallDisable(c);
}

void Engine::RequestDestroy(GameObject& object) {
    if (object._destroying) return;
    std::vector<GameObject*> subtree;
    // The whole subtree is marked but only its top is queued, since DestroyNow walks down from
    // there. A later request for a child then returns early.
    object.CollectSubtree(subtree, true);
    for (GameObject* o : subtree) {
        o->_destroying = true;
        for (auto& c : o->_components) c->_destroying = true;
    }
    _destroyQueue.push_back(&object);
}

void Engine::RequestDestroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    _componentDestroyQueue.push_back(&component);
}

void Engine::MakePersistent(GameObject& object) {
    // Marks the whole tree from its root, since DestroyNonPersistent looks only at roots.
    Transform* root = object.transform().Root();
    std::vector<GameObject*> subtree;
    root->gameObject().CollectSubtree(subtree, true);
    for (GameObject* o : subtree) o->_persistent = true;
}

void Engine::DestroyNonPersistent(const std::vector<GameObject*>& keep) {
    for (Transform* root : std::vector<Transform*>(_roots)) {
        GameObject& o = root->gameObject();
        if (!o._persistent && std::find(keep.begin(), keep.end(), &o) == keep.end()) RequestDestroy(o);
    }
}

void Engine::FlushDestroys() {
    bool any = false;
    // OnDisable and OnDestroy may queue more, so this repeats until both queues are empty; each is
    // moved out first, so that additions do not disturb the loop over it.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        any = true;
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (Component* c : components) DestroyComponentNow(*c);
        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (GameObject* o : objects) DestroyNow(*o);
    }
    if (!any) return;
    SceneChanges::ShapeChanged();
    // Components are deleted with their objects, or here when destroyed alone.
    ForgetComponents([](const Component* c) { return c->_destroying; });
    // Deletion waits until the queued callbacks have run, so they can still reach other marked
    // objects. Components destroyed alone are erased from living objects; the rest are freed with
    // their owners below.
    for (auto& o : _objects) {
        if (o->_destroying) continue;
        std::erase_if(o->_components, [](const std::unique_ptr<Component>& c) { return c->_destroying; });
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroying; });
}

void Engine::DestroyComponentNow(Component& c) {
    CallDisable(c);
    _routines.StopAll(&c);
    CallDestroy(c);
}

// Disables the components of the whole subtree before the first OnDestroy. Those already finished
// by DestroyComponentNow are passed over by their flags.
void Engine::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree, true);
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            c._destroying = true;
            CallDisable(c);
            _routines.StopAll(&c);
        }
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->_components.size(); ++i) CallDestroy(*o->_components[i]);
    // Only the top is unlinked; the links inside the subtree go with it.
    Transform& t = object.transform();
    if (t._parent) std::erase(t._parent->_children, &t);
    t._parent = nullptr;
    std::erase(_roots, &t);
}

}  // namespace engine

namespace engine {
void Engine::NotifySceneLoading(const nlohmann::json& settings) {
    for (auto& s : _subsystems) s->SceneLoading(settings);
}
}  // namespace engine
