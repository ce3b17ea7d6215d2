/*
 * Holds the fog settings in one process-wide state that the accessors read and change directly.
 * Load replaces that state as a whole from the scene's JSON, checking each key and reporting
 * errors with the path of the setting.
 */
#include "platform/render/Fog.h"

#include "platform/core/Fields.h"

namespace engine {

namespace {
struct FogState {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    float start = 0;
    float end = 300;
};
FogState& State() {
    static FogState state;
    return state;
}

[[noreturn]] void Bad(const std::string& key, const std::string& what) {
    throw SceneError("/settings/render/fog/" + key + ": " + what);
}
float Number(const nlohmann::json& j, const std::string& key) {
    // An empty result covers both a wrong type and a number that does not fit a float; the message
    // tells them apart.
    const auto n = JsonNumberAs<float>(j);
    if (!n) Bad(key, j.is_number() ? "number out of range" : "expected a number");
    return *n;
}
Color ParseColor(const nlohmann::json& j) {
    const std::string hex = j.is_string() ? j.get<std::string>() : "";
    // The length is tested before the first character is read, and the digit check ensures that
    // stoi below meets valid hex. "#d1bd8c" gives 209/255 = 0.82, 189/255 = 0.74 and 140/255 =
    // 0.55 with alpha 1; two more digits set the alpha.
    const bool ok = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                    hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) Bad("color", "expected a colour \"#RRGGBB\"");
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
}
}  // namespace

bool Fog::Enabled() { return State().enabled; }
void Fog::SetEnabled(bool enabled) { State().enabled = enabled; }
Color Fog::Color() { return State().color; }
void Fog::SetColor(engine::Color color) { State().color = color; }
float Fog::StartDistance() { return State().start; }
void Fog::SetStartDistance(float distance) { State().start = distance; }
float Fog::EndDistance() { return State().end; }
void Fog::SetEndDistance(float distance) { State().end = distance; }

void Fog::Load(const nlohmann::json& fog) {
    if (fog.is_null()) {
        State() = FogState{};
        return;
    }
    if (!fog.is_object()) throw SceneError("/settings/render/fog: expected an object");
    // Values gather in a fresh state that is stored only after the loop, so a bad key throws and
    // leaves the current fog unchanged. Keys left out take the defaults, not the previous scene's
    // values.
    FogState s;
    // Giving a fog object turns fog on, even an empty one, unless its "enabled" says false.
    s.enabled = true;
    for (auto it = fog.begin(); it != fog.end(); ++it) {
        const std::string& key = it.key();
        if (key == "enabled") {
            if (!it->is_boolean()) Bad(key, "expected true or false");
            s.enabled = it->get<bool>();
        } else if (key == "color") {
            s.color = ParseColor(*it);
        } else if (key == "start") {
            s.start = Number(*it, key);
        } else if (key == "end") {
            s.end = Number(*it, key);
        } else {
            Bad(key, "unknown fog setting '" + key + "'");
        }
    }
    State() = s;
}

}  // namespace engine
