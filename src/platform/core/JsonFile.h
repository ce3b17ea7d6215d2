#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

// Reads a JSON asset; throws SceneError naming the file when it is missing or invalid.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label);

}  // namespace engine
