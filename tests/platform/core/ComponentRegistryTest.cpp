#include "platform/core/ComponentRegistry.h"

#include "platform/core/Fields.h"
#include "platform/core/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Each registered component alone on the one object of a scene, with none of its fields
// set: the scene is refused for a reference the component needs, or it loads and its frames
// run; whatever it misses is logged once, not every frame.
class ComponentAlone : public testing::TestWithParam<std::string> {};

TEST_P(ComponentAlone, LoadsOrIsRefusedAndRunsFramesWithoutFault) {
    TempAssets assets;
    assets.Write("scenes/alone.json", R"({"objects": [{"name": "Alone", "components": [{"type": ")" + GetParam() + R"("}]}]})");
    World world;
    LogCapture log;
    try {
        SceneManager::LoadScene("alone");
    } catch (const SceneError& e) {
        // One message naming the file, the object and the reference it lacks.
        const std::string refusal = "scenes/alone.json: /objects/0/components/0: " + GetParam() + " on 'Alone' needs the reference '";
        EXPECT_EQ(std::string(e.what()).rfind(refusal, 0), 0u) << e.what();
        return;
    }
    world.Step(3);
    const size_t early = log.lines.size();
    world.Step(30);
    EXPECT_EQ(log.lines.size(), early) << "logged again in later frames: " << log.lines.back();
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredType, ComponentAlone, testing::ValuesIn(ComponentRegistry::TypeNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace engine::test
