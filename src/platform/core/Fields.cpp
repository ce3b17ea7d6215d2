/*
 * Turns one component's JSON object into typed values and reports whatever does not fit as a
 * SceneError with file and JSON path. Take notes each key that a field reads, so CheckAllTaken can
 * reject the leftovers; it has to run after the last field. The codecs below fail through the
 * Fields object they are given, which knows the path being read, while references are handed to
 * SceneBuild for later assignment.
 */
#include "platform/core/Fields.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneBuild.h"

#include <cstdlib>

namespace engine {

Fields::Fields(const nlohmann::json& object, std::string jsonPath, SceneBuild& build, GameObject& owner)
    : _object(object), _path(std::move(jsonPath)), _current(_path), _build(build), _owner(owner) {}

// An absent key gives null and the caller keeps the value it had; a key set to JSON null still
// counts as taken.
const nlohmann::json* Fields::Take(const char* name) {
    auto it = _object.find(name);
    if (it == _object.end()) return nullptr;
    _taken.insert(name);
    return &*it;
}

void Fields::Fail(const std::string& what) const { throw SceneError(_build.File() + ": " + _current + ": " + what); }

void Fields::FailMissing(const char* name) const {
    const std::string type = _object.value("type", std::string("component"));
    throw SceneError(_build.File() + ": " + _path + ": " + type + " on '" + _owner.Name() + "' needs the reference '" + name + "'");
}

void Fields::CheckAllTaken() const {
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        if (it.key() == "type" || _taken.count(it.key())) continue;
        const std::string type = _object.value("type", std::string("component"));
        throw SceneError(_build.File() + ": " + _path + "/" + it.key() + ": unknown field '" + it.key() + "' of " + type);
    }
}

void Fields::DeferRef(const nlohmann::json& ref, std::function<bool(GameObject*)> assign) {
    // The size test rejects extra keys beside "ref", which CheckAllTaken would miss because it
    // looks only at the component's own keys.
    if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string() || ref.size() != 1)
        Fail(R"(expected a reference {"ref": "Path/To/Object"})");
    _build.DeferRef(ref["ref"].get<std::string>(), _current, std::move(assign));
}

namespace {
// Fail never returns, so the dereference is reached only with a number in hand.
float Number(const nlohmann::json& j, Fields& f) {
    const auto n = JsonNumberAs<float>(j);
    if (!n) f.Fail(j.is_number() ? "number out of range" : "expected numbers");
    return *n;
}
}  // namespace

void FieldCodec<Vector2>::Read(const nlohmann::json& j, Vector2& v, Fields& f) {
    if (!j.is_array() || j.size() != 2) f.Fail("expected [x, y]");
    v = {Number(j[0], f), Number(j[1], f)};
}

void FieldCodec<Vector3>::Read(const nlohmann::json& j, Vector3& v, Fields& f) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) f.Fail("expected [x, y] or [x, y, z]");
    // A missing z is written as 0, replacing any default: [3, 4] gives (3, 4, 0).
    v = {Number(j[0], f), Number(j[1], f), j.size() == 3 ? Number(j[2], f) : 0.0f};
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, Fields& f) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) f.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        // In "#FF8000" channel(3) reads "80", so green is 128 / 255, about 0.5, and alpha becomes
        // 1.
        auto channel = [&](size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
        v = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) f.Fail("expected a colour [r, g, b] or [r, g, b, a]");
    // Array channels are stored as given, with no division by 255.
    v = {Number(j[0], f), Number(j[1], f), Number(j[2], f), j.size() == 4 ? Number(j[3], f) : 1.0f};
}

}  // namespace engine
