/*
 * Feeds over-nested JSON to the loaders for scenes, prefabs, animation, input, strings and physics
 * settings, and checks that they refuse it with a message instead of running out of stack. Nested
 * builds the text, LoadMessages runs a loader and joins what it throws with what it logs, and the
 * table in the first test pairs a loader with the start of the message expected from it. The
 * second test pins the exact limit on ParseJson itself.
 */
#include "platform/anim/AnimatorController.h"
#include "platform/core/Fields.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputActionAsset.h"
#include "platform/l10n/Localization.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine::test {
namespace {

// `outer` with "%" replaced by `open` `depth` times, then as many `close`.
std::string Nested(const std::string& outer, const std::string& open, const std::string& close, int depth) {
    // Openers all come before closers, so the levels sit inside one another: "[" and "]" at depth
    // 2 in {"a": %} give {"a": [[]]}. The outer text must contain a "%", and its first one is
    // replaced.
    std::string inner;
    inner.reserve((open.size() + close.size()) * static_cast<size_t>(depth));
    for (int i = 0; i < depth; ++i) inner += open;
    for (int i = 0; i < depth; ++i) inner += close;
    std::string text = outer;
    return text.replace(text.find('%'), 1, inner);
}

// What a load says: the error it throws and the lines it logs.
std::string LoadMessages(const std::function<void()>& load) {
    // Some loaders throw and others log an error, so both are gathered into one text that a case
    // can search without knowing which way its loader reports.
    LogCapture log(LogLevel::Error);
    std::string said;
    try {
        load();
    } catch (const std::runtime_error& e) {
        said = e.what();
    }
    for (const std::string& line : log.lines) said += "\n" + line;
    return said;
}

// Deep enough to run any recursive walk of the value out of stack.
constexpr int Deep = 200000;

TEST(JsonFile, EveryLoaderRefusesNestingTooDeepNamingTheFileAndPath) {
    struct Case {
        const char* loader;
        const char* file;  // under assets/; empty for text given directly
        std::string text;
        // Null for the input map, which has no file: the loop then hands the text straight to
        // InputActionAsset::FromJson.
        std::function<void()> load;
        const char* expected;  // the start of the message
    };
    // A "children" step opens an object and an array, so 12000 repeats make about 24000 levels,
    // and its path gains two parts per repeat, such as /children/0.
    const Case cases[] = {
        {"scene objects", "scenes/deep.json", Nested(R"({"objects": [%]})", R"({"children": [)", "]}", 12000),
         [] { SceneManager::LoadScene("deep"); }, "scenes/deep.json: /objects/0/children/0/children/0/"},
        {"scene settings", "scenes/deep.json", Nested(R"({"objects": [], "settings": {"render": %}})", "[", "]", Deep),
         [] { SceneManager::LoadScene("deep"); }, "scenes/deep.json: /settings/render/0/0/0/"},
        {"prefab", "resources/Deep.json", Nested(R"({"name": "Deep", "children": [%]})", R"({"children": [)", "]}", 12000),
         [] { Instantiate(Resources::Load<Prefab>("Deep")); }, "resources/Deep.json: /children/0/children/0/"},
        {"animator controller", "anim/Deep.json", Nested(R"({"parameters": %})", "[", "]", Deep),
         [] { Resources::Load<AnimatorController>("anim/Deep.json"); }, "anim/Deep.json: /parameters/0/0/"},
        {"animation clip", "anim/DeepClip.json", Nested(R"({"curves": %})", "[", "]", Deep),
         [] { Resources::Load<AnimatorController>("anim/Clipped.json"); }, "anim/DeepClip.json: /curves/0/0/"},
        {"input map", "", Nested(R"({"maps": %})", "[", "]", Deep), nullptr, "input actions: /maps/0/0/"},
        {"string table", "strings/Deep.json", Nested(R"({"en": %})", R"({"a": )", "}", Deep),
         [] { Localization::Get("Deep", "a"); }, "strings/Deep.json: /en/a/a/"},
        {"physics settings", "settings/physics.json", Nested(R"({"gravity": %})", "[", "]", Deep),
         [] { SceneManager::LoadScene("plain"); }, "settings/physics.json: /gravity/0/0/"},
    };
    for (const Case& c : cases) {
        // Declared before the world, so the folder outlives it: locals are destroyed in reverse
        // order.
        TempAssets assets;
        // The plain scene and the Clipped controller are shallow themselves. They only lead the
        // loader to the deep physics settings or the deep clip, whose own file name must then
        // appear in the message.
        assets.Write("scenes/plain.json", R"({"objects": []})");
        assets.Write("anim/Clipped.json", R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "S",
            "states": [{"name": "S", "motion": "anim/DeepClip.json"}]}]})");
        if (*c.file) assets.Write(c.file, c.text);
        // Comes after the write and before the load, so the string table case looks up this
        // folder's table.
        Localization::Reload();
        World world;
        const std::string said = LoadMessages(c.load ? c.load : [&] { InputActionAsset::FromJson(c.text); });
        // The output is cut to 300 characters because the reported text can grow with the nesting.
        EXPECT_NE(said.find(std::string(c.expected)), std::string::npos) << c.loader << ": " << said.substr(0, 300);
        EXPECT_NE(said.find("nested deeper than 64 levels"), std::string::npos) << c.loader << ": " << said.substr(0, 300);
        // A refused scene or prefab must not leave part of its objects in the world.
        EXPECT_TRUE(GameObject::AllObjects().empty()) << c.loader;
    }
    Localization::Reload();
}

TEST(JsonFile, NestingUpToTheLimitParses) {
    // 64 levels: the outer object and 63 arrays inside it.
    const std::string text = Nested(R"({"a": %})", "[", "]", static_cast<int>(MaxJsonDepth) - 1);
    // The size is 1 because the outer object has the single key "a", however deep its value goes.
    EXPECT_EQ(ParseJson(text, "test").size(), 1u);
    // One array more makes 65 levels, the first depth that is refused.
    EXPECT_THROW(ParseJson(Nested(R"({"a": %})", "[", "]", static_cast<int>(MaxJsonDepth)), "test"), SceneError);
}

}  // namespace
}  // namespace engine::test
