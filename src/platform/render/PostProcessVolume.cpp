/*
 * Reads the volume's optional settings from scene data and keeps the volume in RenderSystem's list
 * while it is enabled. Both FieldCodec specialisations pass their key and member to SettingCodec,
 * so the two settings are read and checked alike.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
// Reads a setting object whose keys are all numbers the setting knows.
template <class Setting>
struct SettingCodec {
    static void Read(const nlohmann::json& j, std::optional<Setting>& v, Fields& f, const char* key, float Setting::*member) {
        // Null takes the setting away, which leaves it to other volumes.
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_object()) f.Fail("expected an object");
        // An empty object yields a setting with its default of 0. It still counts as present and
        // overrides volumes enabled earlier.
        Setting s;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() != key) f.Fail("unknown setting '" + it.key() + "'");
            const auto n = JsonNumberAs<float>(*it);
            if (!n) f.Fail(std::string("\"") + key + "\" expects a number within range");
            s.*member = *n;
        }
        v = s;
    }
};
}  // namespace

// Specialisations have to be declared before their first use, hence their place above Describe.
template <>
struct FieldCodec<std::optional<ColorAdjustments>> {
    static void Read(const nlohmann::json& j, std::optional<ColorAdjustments>& v, Fields& f) {
        SettingCodec<ColorAdjustments>::Read(j, v, f, "Saturation", &ColorAdjustments::Saturation);
    }
};
template <>
struct FieldCodec<std::optional<Vignette>> {
    static void Read(const nlohmann::json& j, std::optional<Vignette>& v, Fields& f) {
        SettingCodec<Vignette>::Read(j, v, f, "Intensity", &Vignette::Intensity);
    }
};

void PostProcessVolume::Describe(Fields& f) {
    f("ColorAdjustments", _colorAdjustments);
    f("Vignette", _vignette);
}

// Registering appends to the list, so the volume enabled last has the final say in DrawFrame.
void PostProcessVolume::OnEnable() { RenderSystem::Current().Register(this); }
void PostProcessVolume::OnDisable() { RenderSystem::Current().Unregister(this); }

ENGINE_REGISTER_COMPONENT(PostProcessVolume);

}  // namespace engine
