#pragma once

#include "platform/core/JsonNumber.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class GameObject;
class SceneBuild;

// A scene, prefab or asset file that cannot be used; the message names the file and JSON path.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T, class = void>
struct FieldCodec;

// Reads the fields a component describes from its scene-file object. Every key of the
// object must be read by some field, so a misspelt field fails the load.
class Fields {
public:
    Fields(const nlohmann::json& object, std::string jsonPath, SceneBuild& build, GameObject& owner);

    template <class T>
    Fields& operator()(const char* name, T& value) {
        if (const nlohmann::json* j = Take(name)) {
            const std::string saved = _current;
            _current = _path + "/" + name;
            FieldCodec<T>::Read(*j, value, *this);
            _current = saved;
        }
        return *this;
    }

    // A reference the component cannot work without: a file that leaves it out or sets it
    // to null fails the load, naming the object and the field.
    template <class T>
    Fields& Required(const char* name, Ref<T>& value) {
        if (const auto it = _object.find(name); it == _object.end() || it->is_null()) FailMissing(name);
        return (*this)(name, value);
    }

    // Throws SceneError naming the file and the JSON path of the field being read.
    [[noreturn]] void Fail(const std::string& what) const;
    // Resolves a {"ref": "Path/To/Object"} once every object of the file exists.
    void DeferRef(const nlohmann::json& ref, std::function<bool(GameObject*)> assign);
    GameObject& Owner() const { return _owner; }
    SceneBuild& Build() const { return _build; }
    const std::string& CurrentPath() const { return _current; }
    void PushIndex(size_t i) { _current += "/" + std::to_string(i); }
    void PopIndex() { _current.erase(_current.rfind('/')); }

    // Fails on a key no field took ("type" excepted).
    void CheckAllTaken() const;

private:
    const nlohmann::json* Take(const char* name);
    [[noreturn]] void FailMissing(const char* name) const;

    const nlohmann::json& _object;
    std::string _path;
    std::string _current;
    SceneBuild& _build;
    GameObject& _owner;
    std::set<std::string> _taken;
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& j, T& v, Fields& f) {
        const auto n = JsonNumberAs<T>(j);
        if (!n) f.Fail(j.is_number() ? "number out of range" : "expected a number");
        v = *n;
    }
};
template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, Fields& f) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j.get<std::int64_t>() != 0;
        else f.Fail("expected true or false");
    }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const nlohmann::json& j, T& v, Fields& f) {
        const auto n = j.is_number_integer() ? JsonNumberAs<std::underlying_type_t<T>>(j) : std::nullopt;
        if (!n) f.Fail("expected an integer (enumeration value)");
        v = static_cast<T>(*n);
    }
};
template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, Fields& f) {
        if (!j.is_string()) f.Fail("expected a string");
        v = j.get<std::string>();
    }
};
template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& v, Fields& f);
};
template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& v, Fields& f);
};
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, Fields& f);
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& v, Fields& f) {
        if (!j.is_array()) f.Fail("expected an array");
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            f.PushIndex(i);
            FieldCodec<T>::Read(j[i], v[i], f);
            f.PopIndex();
        }
    }
};

// References: {"ref": "Path/To/Object"}; a component reference takes the first
// component of the field's type on that object. null leaves the field empty.
bool ResolveRefTarget(GameObject* object, Ref<GameObject>& out);
template <class T>
bool ResolveRefTarget(GameObject* object, Ref<T>& out);

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& v, Fields& f) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        f.DeferRef(j, [&v](GameObject* object) { return ResolveRefTarget(object, v); });
    }
};

}  // namespace engine

#include "platform/core/GameObject.h"

namespace engine {
inline bool ResolveRefTarget(GameObject* object, Ref<GameObject>& out) {
    out = object;
    return true;
}
template <class T>
bool ResolveRefTarget(GameObject* object, Ref<T>& out) {
    out = object->GetComponent<T>();
    return out.Get() != nullptr;
}
}  // namespace engine
