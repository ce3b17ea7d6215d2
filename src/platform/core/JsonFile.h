#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any asset needs (the deepest nests about 20 levels). Copying, comparing,
// writing out and building objects from JSON walk it recursively, so a deeper file could
// run them out of stack; it is refused as it is read.
constexpr size_t MaxJsonDepth = 64;

// Parses JSON text; throws SceneError naming `label` when it is invalid, or nested deeper
// than MaxJsonDepth (with the JSON path of the first value too deep).
nlohmann::json ParseJson(std::string_view text, const std::string& label);

// Reads a JSON asset; throws SceneError naming the file when it is missing or invalid.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label);

}  // namespace engine
