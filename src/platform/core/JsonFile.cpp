#include "platform/core/JsonFile.h"

#include "platform/core/Fields.h"

#include <fstream>
#include <sstream>

namespace engine {

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw SceneError(label + ": " + file.string() + " is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(label + ": cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too large for a double
        throw SceneError(label + ": invalid JSON: " + e.what());
    }
}

}  // namespace engine
