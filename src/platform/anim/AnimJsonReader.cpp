/*
 * Walks a parsed JSON document step by step, each step giving a new reader whose path has grown by
 * a key or an index, so a failure can name its exact place. Failed checks end in Fail, which
 * throws, so the code after a check can rely on it. Readers hold the JSON by reference, so the
 * document must outlive them.
 */
#include "platform/anim/AnimJsonReader.h"

#include "platform/core/Fields.h"
#include "platform/core/JsonNumber.h"

#include <algorithm>

namespace engine {

AnimJsonReader::AnimJsonReader(const nlohmann::json& json, std::string file, std::string path)
    : _json(json), _file(std::move(file)), _path(std::move(path)) {}

void AnimJsonReader::Fail(const std::string& what) const {
    throw SceneError(_file + ": " + (_path.empty() ? "/" : _path) + ": " + what);
}

bool AnimJsonReader::Has(const char* key) const { return _json.is_object() && _json.contains(key); }

AnimJsonReader AnimJsonReader::operator[](const char* key) const {
    if (!_json.is_object()) Fail("expected an object");
    auto it = _json.find(key);
    if (it == _json.end()) Fail(std::string("missing \"") + key + "\"");
    return AnimJsonReader(*it, _file, _path + "/" + key);
}

AnimJsonReader AnimJsonReader::At(size_t index) const {
    if (!_json.is_array() || index >= _json.size()) Fail("expected an array with an entry " + std::to_string(index));
    return AnimJsonReader(_json[index], _file, _path + "/" + std::to_string(index));
}

size_t AnimJsonReader::Size() const {
    if (!_json.is_array()) Fail("expected an array");
    return _json.size();
}

float AnimJsonReader::Number() const {
    const auto n = JsonNumberAs<float>(_json);
    // An empty result has two causes, told apart here: a number that does not fit, or no number at
    // all.
    if (!n) Fail(_json.is_number() ? "number out of range" : "expected a number");
    return *n;
}

std::string AnimJsonReader::String() const {
    if (!_json.is_string()) Fail("expected a string");
    return _json.get<std::string>();
}

bool AnimJsonReader::Bool() const {
    if (!_json.is_boolean()) Fail("expected true or false");
    return _json.get<bool>();
}

// The fallback covers only an absent key; a key that is present with the wrong type still fails.
float AnimJsonReader::Number(const char* key, float fallback) const { return Has(key) ? (*this)[key].Number() : fallback; }

bool AnimJsonReader::Bool(const char* key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }

void AnimJsonReader::OnlyKeys(std::initializer_list<const char*> allowed) const {
    if (!_json.is_object()) Fail("expected an object");
    for (auto it = _json.begin(); it != _json.end(); ++it) {
        const std::string& key = it.key();
        const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
        // Fails through a reader on the offending member, so the message carries that key's path
        // and not its parent's.
        if (!known) AnimJsonReader(it.value(), _file, _path + "/" + key).Fail("unknown key");
    }
}

}  // namespace engine
