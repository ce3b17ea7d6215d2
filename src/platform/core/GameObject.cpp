/*
 * Covers activation, messages and lookup for scene objects, while ownership, creation and
 * destruction are passed to the current Engine. Each object caches whether it is active in the
 * hierarchy; a change of its own flag recomputes that, updates the affected subtree and then
 * notifies the engine. Lookups walk a fresh list built from the engine's roots, so they follow
 * hierarchy order and cost a full traversal.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace engine {


GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Engine::Current().NewObject(std::move(name), nullptr); }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Engine::Current().AttachComponent(*this, std::move(component));
    return raw;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    HierarchyChanged(_activeInHierarchy);
}

// Under an inactive parent, SetActive(true) changes only the object's own flag: the result is
// still false, equal to the old state, so nothing is announced.
void GameObject::HierarchyChanged(bool wasActiveInHierarchy) {
    auto& engine = Engine::Current();
    // Comes before the early return because the root status is reported even when activity stays
    // the same.
    engine.RootChanged(_transform, _transform.Parent() == nullptr);
    const bool parentActive = _transform.Parent() ? _transform.Parent()->gameObject().ActiveInHierarchy() : true;
    const bool now = parentActive && _activeSelf;
    if (now == wasActiveInHierarchy) return;
    // Every object whose state flips flips the same way: those whose own flags are on.
    std::vector<GameObject*> changed;
    CollectSubtreeWithSelfActive(changed);
    // All flags are set before the engine is told, so code run from ActivationChanged sees the
    // whole subtree in its new state.
    for (GameObject* o : changed) o->_activeInHierarchy = now;
    engine.ActivationChanged(changed, now);
}

void GameObject::CollectSubtreeWithSelfActive(std::vector<GameObject*>& out) {
    // The starting object is taken even with its own flag off, since SetActive(false) has just
    // cleared it. A descendant that is off ends its branch: with A > B (off) > C, switching A
    // collects A alone.
    if (!_activeSelf && !out.empty()) return;
    out.push_back(this);
    for (Transform* child : _transform.Children()) child->gameObject().CollectSubtreeWithSelfActive(out);
}

bool GameObject::SendMessage(std::string_view message) {
    // The receivers as they are now, held weakly (a handler may add or destroy components),
    // on a stack shared by nested messages that keeps its capacity from call to call.
    thread_local std::vector<Ref<Component>> receivers;
    const size_t first = receivers.size();
    for (auto& c : _components) receivers.emplace_back(c.get());
    const size_t end = receivers.size();
    bool handled = false;
    // Indices stay valid when a nested message grows the vector; components added by a handler are
    // not in this range.
    for (size_t i = first; i < end; ++i) {
        // OnMessage stands left of the || so that later components still get the message after one
        // has handled it.
        if (Component* c = receivers[i].Get(); c && !c->_destroying) handled = c->OnMessage(message) || handled;
    }
    // Cuts back to this call's start only, keeping the entries of an outer SendMessage.
    receivers.erase(receivers.begin() + static_cast<std::ptrdiff_t>(first), receivers.end());
    return handled;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) {
    if (!includeInactive && !_activeInHierarchy) return;
    out.push_back(this);
    for (Transform* child : _transform.Children()) child->gameObject().CollectSubtree(out, includeInactive);
}

std::vector<GameObject*> GameObject::AllObjects() {
    std::vector<GameObject*> out;
    if (!Engine::Exists()) return out;
    for (Transform* root : Engine::Current().Roots()) root->gameObject().CollectSubtree(out, true);
    return out;
}

// "/A/B/C" looks for a root named A, then asks its transform for "B/C". If that fails, the search
// goes on with the next match for A.
GameObject* GameObject::Find(std::string_view path) {
    const bool rootOnly = !path.empty() && path.front() == '/';
    if (rootOnly) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* o : AllObjects()) {
        if (!o->_activeInHierarchy || o->_destroying || o->_name != first) continue;
        if (rootOnly && o->_transform.Parent()) continue;
        if (rest.empty()) return o;
        if (Transform* t = o->_transform.Find(rest); t && t->gameObject()._activeInHierarchy) return &t->gameObject();
    }
    return nullptr;
}

// The first match in hierarchy order wins; objects awaiting destruction are skipped.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* o : AllObjects())
        if (o->_activeInHierarchy && !o->_destroying && o->_tag == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : AllObjects())
        if (o->_activeInHierarchy && !o->_destroying && o->_tag == tag) out.push_back(o);
    return out;
}

void GameObject::Destroy(GameObject* object) {
    if (object) Engine::Current().RequestDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component) Engine::Current().RequestDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().MakePersistent(*object);
}

const std::vector<Transform*>& GameObject::RootSiblings() const { return Engine::Current().Roots(); }

}  // namespace engine
