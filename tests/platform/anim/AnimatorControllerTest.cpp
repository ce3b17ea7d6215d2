/*
 * Loads animator controllers from JSON and checks both outcomes: the parsed parameters, layers,
 * states and transitions of the shared fixture, and the error text for a table of broken assets.
 * Temporary assets are written before loading, since a controller reads its clips by path. In the
 * error test, Controller wraps a few states and transitions into a whole document and LoadError
 * turns the result of loading it into a string to search.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimTestRig.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"

#include <gtest/gtest.h>

namespace {
std::string LoadError(const std::string& controllerJson) {
    try {
        // The second argument is the file name that error messages start with; no such file has to
        // exist. Text that is not JSON at all throws a different exception from parse, which is
        // not caught here.
        engine::AnimatorController::FromJson(nlohmann::json::parse(controllerJson), "anim/Bad.json");
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    // Stands for success, so a broken asset that loads after all shows up as a mismatch with a
    // readable text.
    return "(loaded)";
}

// A controller around one layer's states and transitions, with the fixture's parameters.
std::string Controller(const std::string& states, const std::string& transitions = "[]") {
    // The pieces are pasted in as raw JSON arrays. Speed and Jump are the only parameters, so a
    // condition on any other name must fail.
    return R"({"parameters": [{"name": "Speed", "type": "float"}, {"name": "Jump", "type": "trigger"}],
               "layers": [{"name": "Base", "states": )" + states + R"(, "transitions": )" + transitions + "}]}";
}
}  // namespace

TEST(AnimatorController, ReadsParametersLayersStatesAndTransitions) {
    engine::test::TempAssets assets;
    engine::test::AnimTestRig::WriteFixture(assets);
    const auto* c = engine::Resources::Load<engine::AnimatorController>("anim/test/Test.json");
    ASSERT_NE(c, nullptr);
    // The sizes are asserted before the lists are indexed, as a short list would otherwise be read
    // past its end.
    ASSERT_EQ(c->Parameters().size(), 4u);
    EXPECT_EQ(c->Parameters()[1].name, "Rate");
    EXPECT_FLOAT_EQ(c->Parameters()[1].defaultValue, 1);
    EXPECT_EQ(c->Parameters()[2].type, engine::AnimatorController::ParameterType::Trigger);
    ASSERT_EQ(c->Layers().size(), 2u);
    const auto& base = c->Layers()[0];
    // defaultState is an index into the states. The fixture lists Idle second, so an index simply
    // left at 0 would give Move.
    EXPECT_EQ(base.states[static_cast<size_t>(base.defaultState)].name, "Idle");
    EXPECT_EQ(base.transitions.front().from, engine::AnimatorController::Transition::AnyState) << "any-state transitions come first";
    EXPECT_EQ(c->Clips().size(), 5u) << "each clip file is read once";
    // Idle, Walk and Run all key Hip's rotation and share one channel; Jump adds Knee's rotation
    // and Small adds scale.x, which makes three.
    EXPECT_EQ(c->Channels().Count(), 3) << "Hip and Knee rotation, the rig's own scale.x";
    // Each layer flags the channels it keys. Channel 0 is a rotation, which the size layer must
    // leave to the base layer.
    EXPECT_FALSE(c->Layers()[1].channels[0]) << "the size layer keys only the scale";
    EXPECT_EQ(c->Channels().Entries()[2].path, "") << "\".\" is the animator's own object";
}

TEST(AnimatorController, BadAssetsFailWithTheFileAndJsonPath) {
    engine::test::TempAssets assets;
    assets.Write("anim/ok.json", R"({"length": 1, "curves": [{"path": "A", "channel": "rotation", "keys": [[0, 1]]}]})");
    // The second key, at 0.2, lies before the first at 0.5, so the error has to point at
    // /curves/0/keys/1/0, the time of key 1.
    assets.Write("anim/backwards.json", R"({"length": 1, "curves": [{"path": "A", "channel": "rotation", "keys": [[0.5, 1], [0.2, 2]]}]})");
    assets.Write("anim/channel.json", R"({"length": 1, "curves": [{"path": "A", "channel": "rotation.z", "keys": [[0, 1]]}]})");
    // The event at 1.5 lies beyond the clip's length of 1.
    assets.Write("anim/late.json", R"({"length": 1, "events": [{"time": 1.5, "name": "Late"}]})");
    const std::string ok = R"([{"name": "A", "motion": "anim/ok.json"}])";
    struct Case { std::string json, error; };
    // Each case pairs a document with the text its error must contain. The first one also has an
    // empty layer list, yet the misspelt key must be what is reported. Faults inside a clip are
    // expected under the clip's own file name, not the controller's.
    const Case cases[] = {
        {R"({"layers": [], "parametrs": []})", "anim/Bad.json: /parametrs: unknown key"},
        {R"({"layers": []})", "anim/Bad.json: /layers: a controller needs at least one layer"},
        {Controller(R"([{"name": "A", "motion": "anim/none.json"}])"), "/layers/0/states/0/motion: clip not usable: anim/none.json: cannot read"},
        {Controller(R"([{"name": "A", "motion": "anim/backwards.json"}])"), "anim/backwards.json: /curves/0/keys/1/0: key times must increase"},
        {Controller(R"([{"name": "A", "motion": "anim/channel.json"}])"), "anim/channel.json: /curves/0/channel: expected \"rotation\""},
        {Controller(R"([{"name": "A", "motion": "anim/late.json"}])"), "anim/late.json: /events/0/time: event time outside the clip's length"},
        {Controller(R"([{"name": "A"}, {"name": "A"}])"), "/layers/0/states/1/name: a second state named 'A'"},
        {Controller(ok, R"([{"from": "A", "to": "Nowhere", "conditions": [{"trigger": "Jump"}]}])"),
         "/layers/0/transitions/0/to: no state named 'Nowhere' in layer 'Base'"},
        {Controller(ok, R"([{"from": "A", "to": "A", "conditions": [{"parameter": "Jump", "greater": 1}]}])"),
         "/layers/0/transitions/0/conditions/0/parameter: 'Jump' is not a float"},
        {Controller(ok, R"([{"from": "A", "to": "A", "conditions": [{"trigger": "Fly"}]}])"),
         "/layers/0/transitions/0/conditions/0/trigger: no parameter named 'Fly'"},
        {Controller(ok, R"([{"from": "A", "to": "A"}])"), "/layers/0/transitions/0: a transition needs conditions or an exit time"},
        {Controller(ok, R"([{"from": "*", "to": "A", "exitTime": 1}])"), "/layers/0/transitions/0/exitTime: an any-state transition has no exit time"},
        {Controller(R"([{"name": "A", "motion": {"blend": "Speed", "children": [{"threshold": 1, "motion": "anim/ok.json"},
                                                                              {"threshold": 1, "motion": "anim/ok.json"}]}}])"),
         "/layers/0/states/0/motion/children/1/threshold: thresholds must increase"},
        {Controller(R"([{"name": "A", "speedParameter": "Jump"}])"), "/layers/0/states/0/speedParameter: 'Jump' is not a float"},
        {R"({"parameters": [{"name": "X", "type": "bool"}], "layers": [{"name": "B", "states": [{"name": "A"}]}]})",
         "/parameters/0/type: expected \"float\" or \"trigger\""},
    };
    // The wanted text may stand anywhere in the message, so most cases can leave out the
    // controller's file name in front.
    for (const Case& c : cases) EXPECT_NE(LoadError(c.json).find(c.error), std::string::npos) << LoadError(c.json) << "\nwanted: " << c.error;
    // The counterpart to the table: the shared wrapper and clip load by themselves, so the
    // failures above come from what each case adds.
    EXPECT_EQ(LoadError(Controller(ok)), "(loaded)");
}
