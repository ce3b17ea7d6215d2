#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace engine {

// A position in an animation asset: reads typed values and fails with SceneError
// naming the file and the JSON path ("clip.json: /curves/2/keys: expected ...").
class AnimJsonReader {
public:
    AnimJsonReader(const nlohmann::json& json, std::string file, std::string path = "");

    [[noreturn]] void Fail(const std::string& what) const;

    bool Has(const char* key) const;
    AnimJsonReader operator[](const char* key) const;  // a required member of an object
    AnimJsonReader At(size_t index) const;             // an entry of an array
    size_t Size() const;                               // of an array

    float Number() const;
    std::string String() const;
    bool Bool() const;
    float Number(const char* key, float fallback) const;
    bool Bool(const char* key, bool fallback) const;

    // Fails on a key outside `allowed`, so a misspelt key does not go unnoticed.
    void OnlyKeys(std::initializer_list<const char*> allowed) const;

    const nlohmann::json& Json() const { return _json; }
    const std::string& File() const { return _file; }

private:
    const nlohmann::json& _json;
    std::string _file;
    std::string _path;
};

}  // namespace engine
