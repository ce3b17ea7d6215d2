#include "platform/core/JsonFile.h"

#include "platform/core/Fields.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace engine {

namespace {
// Walks the text without building it, to find the first array or object that opens deeper
// than MaxJsonDepth. Syntax errors stop the walk and are left to the parse that follows.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<std::string> tooDeep;  // the JSON path of the first value too deep

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& key) override {
        _open.back().key = key;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    struct Level {
        bool array;
        size_t index = 0;  // of the next element, in an array
        std::string key;   // of the current member, in an object
    };

    bool Value() {
        if (!_open.empty() && _open.back().array) ++_open.back().index;
        return true;
    }
    bool Open(bool array) {
        if (_open.size() == MaxJsonDepth) {
            tooDeep = Path();
            return false;
        }
        _open.push_back({array, 0, {}});
        return true;
    }
    bool Close() {
        _open.pop_back();
        return Value();
    }
    std::string Path() const {
        std::string path;
        for (const Level& level : _open) path += "/" + (level.array ? std::to_string(level.index) : level.key);
        return path.empty() ? "/" : path;
    }

    std::vector<Level> _open;
};
}  // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& label) {
    DepthCheck depth;
    nlohmann::json::sax_parse(text, &depth);
    if (depth.tooDeep) throw SceneError(label + ": " + *depth.tooDeep + ": nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too large for a double
        throw SceneError(label + ": invalid JSON: " + e.what());
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw SceneError(label + ": " + file.string() + " is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(label + ": cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), label);
}

}  // namespace engine
