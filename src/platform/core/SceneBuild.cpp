/*
 * Turns the JSON of a scene or prefab into objects, depth first, while the engine holds back their
 * creation callbacks. BuildObject makes one object, applies its keys in a fixed order and goes on
 * into its children; a "prefab" key starts a nested SceneBuild with its own roots and references.
 * References queued through DeferRef wait until the tree stands, since a target may come later in
 * the file than the field that names it. A failed check throws SceneError, and the destructor of
 * the unfinished build then discards its roots and ends its hold.
 */
#include "platform/core/SceneBuild.h"

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/JsonNumber.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"

namespace engine {

using nlohmann::json;

namespace {
// BuildObject refuses any key outside this list, so a misspelled key is an error and a new key
// must be added here as well as read there.
const char* const ObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "prefab", "components", "children"};

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
    throw SceneError(file + ": " + (path.empty() ? "/" : path) + ": " + what);
}

float ReadNumber(const json& j, const std::string& file, const std::string& path, const char* expected) {
    const auto n = JsonNumberAs<float>(j);
    if (!n) Fail(file, path, j.is_number() ? "number out of range" : expected);
    return *n;
}

// `z` stands in when the file gives two numbers: [3, 4] with z 5 reads as (3, 4, 5). The callers
// pass the object's present z, so a prefab's own depth survives a 2D override.
Vector3 ReadVector(const json& j, const std::string& file, const std::string& path, float z) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) Fail(file, path, "expected [x, y] or [x, y, z]");
    auto at = [&](size_t i) { return ReadNumber(j[i], file, path, "expected numbers"); };
    return {at(0), at(1), j.size() == 3 ? at(2) : z};
}
}  // namespace

// Each hold taken here is ended once, by Finish or else by the destructor. A nested prefab build
// takes its own while the outer one still stands.
SceneBuild::SceneBuild(std::string file, Kind kind) : _file(std::move(file)), _kind(kind) { Engine::Current().HoldCreation(); }

SceneBuild::~SceneBuild() {
    if (_finished) return;
    // A prefab inside a file discards its own objects: its root joins the outer build's
    // roots only once the prefab is built.
    auto& engine = Engine::Current();
    // Discard before the release, or the creation callbacks could run on objects of a file that
    // failed.
    engine.DiscardHeld(_roots);
    engine.ReleaseCreation();
}

bool SceneBuild::IsBuilding(const std::string& file) const {
    // The search goes outward from this build. While B, placed in A, is being built, a request for
    // A matches at the second step, and the cycle ends in an error instead of endless recursion.
    for (const SceneBuild* build = this; build; build = build->_outer)
        if (build->_file == file) return true;
    return false;
}

void SceneBuild::BuildObjects(const json& objects, const std::string& jsonPath, Transform* parent) {
    if (!objects.is_array()) Fail(_file, jsonPath, "expected an array of objects");
    for (size_t i = 0; i < objects.size(); ++i) BuildObject(objects[i], jsonPath + "/" + std::to_string(i), parent);
}

GameObject* SceneBuild::BuildObject(const json& d, const std::string& path, Transform* parent) {
    if (!d.is_object()) Fail(_file, path, "expected an object");
    for (auto it = d.begin(); it != d.end(); ++it) {
        bool known = false;
        for (const char* key : ObjectKeys) known = known || it.key() == key;
        if (!known) Fail(_file, path + "/" + it.key(), "unknown object key '" + it.key() + "'");
    }

    if (d.contains("name") && !d["name"].is_string()) Fail(_file, path + "/name", "expected a string");
    GameObject* object = nullptr;
    if (d.contains("prefab")) {
        if (!d["prefab"].is_string()) Fail(_file, path + "/prefab", "expected a resource path");
        const std::string resource = d["prefab"].get<std::string>();
        if (!Paths::StaysInAssets(resource)) Fail(_file, path + "/prefab", "the prefab path '" + resource + "' leads out of the assets folder");
        const Prefab* prefab = Resources::Load<Prefab>(resource);
        if (!prefab) Fail(_file, path + "/prefab", "no prefab '" + resource + "'");
        if (IsBuilding(prefab->file)) Fail(_file, path + "/prefab", "prefab '" + resource + "' contains itself");
        SceneBuild nested(prefab->file, Kind::Prefab);
        // Must be set before BuildObject, because the cycle check inside the nested build follows
        // this link.
        nested._outer = this;
        object = nested.BuildObject(prefab->root, "", parent);
        // The prefab's references are resolved here, from its own root, before the keys of the
        // placing file are applied below.
        nested.Finish();
    } else {
        const std::string name = d.value("name", std::string("GameObject"));
        object = Engine::Current().NewObject(name, parent);
    }
    // Recorded before the checks below can throw, so a failed build can still discard the object.
    // A prefab's first object is its root even when it hangs under a parent of the outer file; its
    // descendants find the list filled and stay out of it.
    if (!parent || (_kind == Kind::Prefab && _roots.empty())) _roots.push_back(object);

    // For a prefab, the keys from here on override what its own file has set, and a key that is
    // absent leaves the prefab's value.
    if (d.contains("name")) object->SetName(d["name"].get<std::string>());
    if (d.contains("tag")) {
        if (!d["tag"].is_string()) Fail(_file, path + "/tag", "expected a string");
        object->SetTag(d["tag"].get<std::string>());
    }
    if (d.contains("layer")) {
        const json& l = d["layer"];
        // A layer is a name or an integer. A number such as 3.0, or an integer too large for int,
        // becomes -1 and fails the range check below.
        const int layer = l.is_string() ? Layers::NameToLayer(l.get<std::string>())
                                        : (l.is_number_integer() ? JsonNumberAs<int>(l).value_or(-1) : -1);
        if (layer < 0 || layer >= Layers::Count) Fail(_file, path + "/layer", "unknown layer " + l.dump());
        object->SetLayer(layer);
    }
    Transform& t = object->transform();
    if (d.contains("position")) t.SetLocalPosition(ReadVector(d["position"], _file, path + "/position", t.LocalPosition().z));
    if (d.contains("rotation")) t.SetLocalRotation(ReadNumber(d["rotation"], _file, path + "/rotation", "expected degrees"));
    if (d.contains("scale")) t.SetLocalScale(ReadVector(d["scale"], _file, path + "/scale", t.LocalScale().z));

    if (d.contains("components")) {
        const json& components = d["components"];
        if (!components.is_array()) Fail(_file, path + "/components", "expected an array");
        for (size_t i = 0; i < components.size(); ++i) {
            const std::string cpath = path + "/components/" + std::to_string(i);
            const json& c = components[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) Fail(_file, cpath, R"(expected {"type": "ComponentName", ...})");
            const std::string type = c["type"].get<std::string>();
            auto component = ComponentRegistry::Create(type);
            if (!component) Fail(_file, cpath + "/type", "unknown component type '" + type + "'");
            // The object owns the component from here on; the plain pointer serves only to
            // describe it.
            Component* raw = object->Attach(std::move(component));
            Fields fields(c, cpath, *this, *object);
            raw->Describe(fields);
            fields.CheckAllTaken();
        }
    }
    if (d.contains("children")) BuildObjects(d["children"], path + "/children", &object->transform());
    if (d.contains("active")) {
        if (!d["active"].is_boolean()) Fail(_file, path + "/active", "expected true or false");
        object->SetActive(d["active"].get<bool>());
    }
    return object;
}

// `assign` runs later, in ResolveReferences, so whatever it captures must live until then. It
// returns false when the target lacks the wanted component.
void SceneBuild::DeferRef(std::string path, std::string jsonPath, std::function<bool(GameObject*)> assign) {
    _refs.push_back({std::move(path), std::move(jsonPath), std::move(assign)});
}

// In a prefab, the path starts below the root, and "" or "." means the root itself. In a scene,
// the first segment names a root: "UI/Panel" looks for "Panel" under a root called "UI".
GameObject* SceneBuild::Resolve(const std::string& path) const {
    if (_roots.empty()) return nullptr;
    if (_kind == Kind::Prefab) {
        GameObject* root = _roots.front();
        if (path.empty() || path == ".") return root;
        Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : _roots) {
        if (root->Name() != first) continue;
        if (slash == std::string::npos) return root;
        // Roots may share a name, so when the rest of the path is not found under one, the search
        // goes on to the next.
        if (Transform* t = root->transform().Find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

const std::vector<GameObject*>& SceneBuild::ResolveReferences() {
    for (auto& ref : _refs) {
        GameObject* target = Resolve(ref.path);
        if (!target) Fail(_file, ref.jsonPath, "reference '" + ref.path + "' does not resolve");
        if (!ref.assign(target)) Fail(_file, ref.jsonPath, "object '" + ref.path + "' has no component of the field's type");
    }
    // Finish calls this method again after a scene swap has already done so; clearing the list
    // keeps the references from being assigned twice.
    _refs.clear();
    return _roots;
}

std::vector<GameObject*> SceneBuild::Finish() {
    ResolveReferences();
    // Set before the release, which can run creation callbacks: if one throws, the destructor must
    // neither discard the objects nor release the hold a second time.
    _finished = true;
    Engine::Current().ReleaseCreation();
    return _roots;
}

}  // namespace engine
