/*
 * Loads scenes and prefabs from small JSON texts and checks both the objects they build and how
 * they fail. A test writes its files into temporary assets, opens a world and loads through
 * SceneManager or Instantiate, then inspects objects, messages and the Probe journal. A direct
 * load reports failure by throwing SceneError, while an asynchronous one or Instantiate does not
 * throw. Either way, a failed load must leave no half-built object and run no callback. Tests that
 * swap the log sink put the old one back afterwards.
 */
#include "platform/anim/Animator.h"
#include "platform/audio/ToneFile.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Probe.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::GameObject;
using engine::test::Probe;

TEST(SceneFile, ReferencesResolveToObjectsAndComponentsByPath) {
    engine::test::TempAssets assets;
    // Root refers to Hand and Other, which stand later in the file, so references can be resolved
    // only once all objects exist. The same {"ref": ...} form fills an object field and a
    // component field.
    assets.Write("scenes/refs.json", R"({"objects": [
      {"name": "Root", "position": [1, 2, 3], "rotation": 90, "layer": "Player", "tag": "Player",
       "components": [{"type": "Probe", "Label": "root", "Other": {"ref": "Root/Arm/Hand"}, "Peer": {"ref": "Other"},
                       "Numbers": [1, 2.5]}],
       "children": [{"name": "Arm", "position": [1, 0], "children": [{"name": "Hand"}]}]},
      {"name": "Other", "components": [{"type": "Probe", "Label": "other"}]}]})");
    engine::test::World world("refs");
    auto* root = world.Find<Probe>("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Other.Get(), GameObject::Find("Root/Arm/Hand"));
    EXPECT_EQ(root->Peer.Get(), world.Find<Probe>("Other"));
    EXPECT_EQ(root->Numbers, (std::vector<float>{1, 2.5f}));
    // The layer is given by name in the file and stored as its number; "Player" is 7.
    EXPECT_EQ(root->gameObject().Layer(), 7);
    EXPECT_TRUE(root->gameObject().CompareTag("Player"));
    // The arm sits one unit along the root's rotated x axis.
    const auto arm = GameObject::Find("Root/Arm")->transform().Position();
    // The 90 degree turn takes the arm's local (1, 0) to (0, 1), and adding the root's (1, 2)
    // gives (1, 3). The arm's position has no z, so it counts as 0 and the root's 3 remains.
    EXPECT_NEAR(arm.x, 1, 1e-5);
    EXPECT_NEAR(arm.y, 3, 1e-5);
    EXPECT_NEAR(arm.z, 3, 1e-5);
    // The arm has no rotation of its own, so this is the root's.
    EXPECT_FLOAT_EQ(GameObject::Find("Root/Arm")->transform().Rotation(), 90);
}

TEST(SceneFile, PrefabsInstantiateWithTheirOwnReferences) {
    engine::test::TempAssets assets;
    // References in a prefab are relative to its root: "Part" is a child, and "." is the root
    // itself.
    assets.Write("resources/Models/Thing.json", R"({"name": "Thing", "components": [{"type": "Probe", "Label": "thing", "Other": {"ref": "Part"}, "Peer": {"ref": "."}}],
      "children": [{"name": "Part"}]})");
    // The name and position given at the place of use replace the prefab's own.
    assets.Write("scenes/holder.json", R"({"objects": [{"prefab": "Models/Thing", "name": "Placed", "position": [5, 0]}]})");
    engine::test::World world("holder");
    auto* placed = world.Find<Probe>("Placed");
    ASSERT_NE(placed, nullptr);
    // The root is called Placed here, not Thing, and the reference still resolves because the path
    // inside the prefab does not include the root's name.
    EXPECT_EQ(placed->Other.Get(), GameObject::Find("Placed/Part"));
    EXPECT_EQ(placed->Peer.Get(), placed);
    EXPECT_FLOAT_EQ(placed->transform().Position().x, 5);

    // With Placed already in the world, this copy must bind to its own Part and not to the one in
    // the first copy.
    auto* copy = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Models/Thing"), {2, 3, 0}, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->Other.Get(), &copy->transform().Find("Part")->gameObject());
    // A missing prefab is a null result here, whereas a scene that names one fails to load.
    EXPECT_EQ(engine::Resources::Load<engine::Prefab>("Models/Missing"), nullptr);
}

TEST(SceneFile, ABadFileFailsWithTheFileAndJsonPathAndLeavesNothingBehind) {
    struct Case {
        const char* text;
        // The path points at the exact key or array element, as in
        // /objects/0/components/0/Counts/1 for the second number of a list.
        const char* expected;  // part of the message after the file name
    };
    // Numbers fail at different stages: 1e999 is beyond a double, so the text itself is invalid,
    // while 1e300 parses but does not fit a float. -2147483649 is one below the smallest int.
    // 4294967303 is 2^32 + 7, which cut to 32 bits would pass for layer 7, the valid "Player". In
    // the reference cases the names matter too: X does have a Probe, so the error belongs to the
    // second object, whose target Z has none.
    const Case cases[] = {
        {R"({"objects": [)", "invalid JSON"},
        {R"({"objects": [{"name": "X", "components": [{"type": "NoSuchComponent"}]}]})", "/objects/0/components/0/type: unknown component type 'NoSuchComponent'"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Lable": "typo"}]}]})", "/objects/0/components/0/Lable: unknown field 'Lable' of Probe"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Other": {"ref": "Nowhere"}}]}]})", "/objects/0/components/0/Other: reference 'Nowhere' does not resolve"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Peer": {"ref": "X"}}]}, {"name": "Y", "components": [{"type": "Probe", "Peer": {"ref": "Z"}}]}, {"name": "Z"}]})", "/objects/1/components/0/Peer: object 'Z' has no component of the field's type"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Label": 3}]}]})", "/objects/0/components/0/Label: expected a string"},
        {R"({"objects": [{"name": "X", "children": [{"name": "Y", "layer": "Nope"}]}]})", "/objects/0/children/0/layer: unknown layer"},
        {R"({"objects": [{"name": "X", "colour": 1}]})", "/objects/0/colour: unknown object key 'colour'"},
        {R"({"objects": [{"prefab": "Models/Missing"}]})", "/objects/0/prefab: no prefab 'Models/Missing'"},
        {R"({"object": []})", "/object: unknown scene key"},
        // Values of the wrong type or beyond what the field can hold.
        {R"({"objects": [{"name": 5}]})", "/objects/0/name: expected a string"},
        {R"({"objects": [{"prefab": "Models/Missing", "name": [1]}]})", "/objects/0/name: expected a string"},
        {R"({"objects": [{"name": "X", "rotation": 1e999}]})", "invalid JSON"},
        {R"({"objects": [{"name": "X", "rotation": 1e300}]})", "/objects/0/rotation: number out of range"},
        {R"({"objects": [{"name": "X", "position": [0, -1e39]}]})", "/objects/0/position: number out of range"},
        {R"({"objects": [{"name": "X", "layer": 4294967303}]})", "/objects/0/layer: unknown layer"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Count": 1e30}]}]})", "/objects/0/components/0/Count: number out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Count": -2147483649}]}]})", "/objects/0/components/0/Count: number out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Counts": [1, 1e30]}]}]})", "/objects/0/components/0/Counts/1: number out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "Numbers": [1e300]}]}]})", "/objects/0/components/0/Numbers/0: number out of range"},
        // Settings are applied before the current scene goes, so they fail the load as well.
        {R"({"objects": [{"name": "X"}], "settings": {"render": {"fog": {"start": "near"}}}})", "/settings/render/fog/start: expected a number"},
        {R"({"objects": [{"name": "X"}], "settings": {"physics": {"gravity": [0]}}})", "/settings/physics/gravity: expected [x, y]"},
        {R"({"objects": [{"name": "X"}], "settings": {"physics": {"velocityIterations": 1e30}}})", "/settings/physics/velocityIterations: expected a whole number of at least 1"},
        {R"({"objects": [{"name": "X"}], "settings": {"physics": {"ignoreLayerCollisions": [["Player", "Nope"]]}}})", "/settings/physics/ignoreLayerCollisions/0: expected two layer names"},
        {R"({"objects": [{"name": "X"}], "settings": {"physics": {"gravityy": [0, 1]}}})", "/settings/physics/gravityy: unknown setting"},
        {R"({"objects": [{"name": "X"}], "settings": {"physics": 3}})", "/settings/physics: expected an object"},
    };
    // Keeps the expected errors out of the test output. The previous sink is returned and goes
    // back in at the end.
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    for (const Case& c : cases) {
        engine::test::TempAssets assets;
        assets.Write("scenes/bad.json", c.text);
        engine::test::World world;
        // The journal is static, so lines left by an earlier test would look like callbacks of
        // this load.
        engine::test::Probe::Journal().clear();
        try {
            engine::SceneManager::LoadScene("bad");
            // Reached only when no exception came, which means that the bad text was accepted.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const engine::SceneError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("scenes/bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
        // Objects built before the bad key was met must be gone again.
        EXPECT_TRUE(GameObject::AllObjects().empty()) << c.text;
        EXPECT_TRUE(engine::test::Probe::Journal().empty()) << c.text;  // no callbacks ran
        // Asynchronously, the scene that is there stays.
        GameObject::Create("Current");
        // The same file by the other route: nothing is thrown to the caller, and the failure comes
        // out during the step.
        engine::SceneManager::LoadSceneAsync("bad");
        world.Step();
        EXPECT_NE(GameObject::Find("Current"), nullptr) << c.text;
        // Exactly one object: Current was not removed, and nothing from the bad scene was added
        // beside it.
        EXPECT_EQ(GameObject::AllObjects().size(), 1u) << c.text;
    }
    engine::Log::SetSink(quiet);
}

TEST(SceneFile, AFailedLoadLeavesObjectsAwaitingDestructionToTheirQueue) {
    engine::test::TempAssets assets;
    assets.Write("scenes/bad.json", R"({"objects": [{"name": "X", "colour": 1}]})");
    assets.Write("scenes/good.json", R"({"objects": [{"name": "Next"}]})");
    engine::test::World world;
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    GameObject* doomed = GameObject::Create("Doomed");
    // The child puts a whole subtree into the queue, not just a single root.
    GameObject::Create("Child")->transform().SetParent(&doomed->transform());
    GameObject::Destroy(doomed);  // queued until the frame's end
    // The failing load has its own objects to throw away while Doomed and its child are still
    // queued. It must leave those two to the frame's end, or they would be destroyed twice.
    EXPECT_THROW(engine::SceneManager::LoadScene("bad"), engine::SceneError);
    world.Step();  // runs the queued destroy; then a load walks the roots
    engine::SceneManager::LoadScene("good");
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_NE(GameObject::Find("Next"), nullptr);
    // One object means that Child went along with Doomed.
    EXPECT_EQ(GameObject::AllObjects().size(), 1u);
    engine::Log::SetSink(quiet);
}

TEST(SceneFile, NumbersInRangeReadIntoWholeNumberFields) {
    engine::test::TempAssets assets;
    assets.Write("scenes/counts.json", R"({"objects": [{"name": "X", "components": [
      {"type": "Probe", "Count": 2147483647, "Counts": [-2147483648, 7.9, 0]}]}]})");
    engine::test::World world("counts");
    auto* probe = world.Find<Probe>("X");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Count, 2147483647);
    // The two limits of int are accepted as they stand, and 7.9 loses its fraction.
    EXPECT_EQ(probe->Counts, (std::vector<int>{-2147483648, 7, 0}));
}

TEST(SceneFile, AFolderInPlaceOfTheFileIsNamedAsSuch) {
    engine::test::TempAssets assets;
    // A folder under the very name the loader will open, so the path exists but cannot be read as
    // a file.
    std::filesystem::create_directories(assets.Root() / "scenes/folder.json");
    engine::test::World world;
    try {
        engine::SceneManager::LoadScene("folder");
        ADD_FAILURE() << "a folder loaded as a scene";
    } catch (const engine::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("is a folder, not a file"), std::string::npos) << e.what();
    }
}

TEST(SceneFile, ABadSceneListGivesNoScenesAndOneError) {
    // The lists fail in turn because the top level is not an object, because "scenes" is not an
    // array, and because a number is out of range. The last one starts with a usable name,
    // "level0", which must not be returned on its own.
    for (const char* list : {R"([1])", R"({"scenes": 3})", R"({"scenes": ["level0", 1e999]})"}) {
        engine::test::TempAssets assets;
        assets.Write("scenes/scenes.json", list);
        std::vector<std::string> errors;
        auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        EXPECT_TRUE(engine::SceneManager::BuildScenes().empty()) << list;
        // Restored before the assertion below, which leaves the test on failure. The sink holds a
        // reference to errors, a local that would then be gone.
        engine::Log::SetSink(previous);
        // Must be an assertion that stops the test, since the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << list;
        EXPECT_NE(errors[0].find("scenes/scenes.json"), std::string::npos) << errors[0];
    }
}

TEST(SceneFile, MirroredParentsMirrorChildPoints) {
    engine::test::World world;
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 0.5f, 0});
    parent->transform().SetLocalScale({-1, 1, 1});
    parent->transform().SetPosition({10, 0, 0});
    // The parent's scale of -1 turns the local x of 1 into -1, and 10 - 1 gives 9. The y scale is
    // 1, so 0.5 stays as it is.
    EXPECT_NEAR(child->transform().Position().x, 9, 1e-5);
    EXPECT_NEAR(child->transform().Position().y, 0.5f, 1e-5);
    // Directions are mirrored as well as points.
    EXPECT_NEAR(child->transform().Right().x, -1, 1e-5);
    // A round trip: the child's own world position must come back as its local origin, which fails
    // if the inverse ignores the mirroring.
    const auto back = child->transform().InverseTransformPoint(child->transform().Position());
    EXPECT_NEAR(back.x, 0, 1e-5);
    // Reparenting keeps the world place.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().Position().x, 9, 1e-5);
}

TEST(SceneFile, APrefabThatContainsItselfIsRefusedWhereItRepeats) {
    struct Case {
        const char* prefab;    // placed in the scene and instantiated
        const char* expected;  // the refusal
    };
    // Self contains itself directly. A contains B and B is A again, so that loop shows only in B's
    // file, and the error names B.json with the place where A repeats.
    const Case cases[] = {
        {"Loop/Self", "resources/Loop/Self.json: /children/0/prefab: prefab 'Loop/Self' contains itself"},
        {"Loop/A", "resources/Loop/B.json: /prefab: prefab 'Loop/A' contains itself"},
    };
    for (const Case& c : cases) {
        engine::test::TempAssets assets;
        assets.Write("resources/Loop/Self.json", R"({"name": "Self", "children": [{"prefab": "Loop/Self"}]})");
        assets.Write("resources/Loop/A.json", R"({"name": "A", "children": [{"prefab": "Loop/B"}]})");
        assets.Write("resources/Loop/B.json", R"({"prefab": "Loop/A"})");
        // The scene is rewritten to place this case's prefab; the three prefab files are the same
        // for both cases.
        assets.Write("scenes/loop.json", std::string(R"({"objects": [{"prefab": ")") + c.prefab + R"("}]})");
        engine::test::World world;
        try {
            engine::SceneManager::LoadScene("loop");
            ADD_FAILURE() << "loaded " << c.prefab;
        } catch (const engine::SceneError& e) {
            // Compared in full, unlike the partial matches elsewhere, so the message must name the
            // prefab's file and not the scene that placed it.
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
        engine::test::LogCapture errors(engine::LogLevel::Error);
        // Instantiate walks into the same loop without a scene around it. It returns null and logs
        // the message that the scene load threw.
        EXPECT_EQ(engine::Instantiate(engine::Resources::Load<engine::Prefab>(c.prefab)), nullptr);
        EXPECT_EQ(errors.lines, std::vector<std::string>{c.expected});
        EXPECT_TRUE(GameObject::AllObjects().empty()) << c.prefab;
    }
}

TEST(SceneFile, APrefabThatFailsInItsOwnFileLeavesNothingAwakeInTheSceneThatStays) {
    engine::test::TempAssets assets;
    // The faulty child comes last, so Broken and Part already have their Probes when the error is
    // met. Those Probes must be dropped without an Awake.
    assets.Write("resources/Broken.json", R"({"name": "Broken", "components": [{"type": "Probe", "Label": "broken"}],
      "children": [{"name": "Part", "components": [{"type": "Probe", "Label": "part"}]}, {"name": "Bad", "colour": 1}]})");
    // Every key here is valid. The failure comes later, when the reference is resolved, with the
    // object already built.
    assets.Write("resources/Unresolved.json", R"({"name": "Unresolved", "components": [{"type": "Probe", "Label": "unresolved", "Other": {"ref": "Nowhere"}}]})");
    assets.Write("scenes/home.json", R"({"objects": [{"name": "Home"}]})");
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    for (const char* prefab : {"Broken", "Unresolved"}) {
        // Fine stands before the prefab, so a plain object of the scene is also built by then and
        // has to go.
        assets.Write("scenes/bad.json", std::string(R"({"objects": [{"name": "Fine"}, {"prefab": ")") + prefab + R"("}]})");
        engine::test::World world("home");
        Probe::Journal().clear();
        EXPECT_THROW(engine::SceneManager::LoadScene("bad"), engine::SceneError) << prefab;
        engine::SceneManager::LoadSceneAsync("bad");
        // The failed load must change nothing at the frame's end, and the second step would reveal
        // a late Start.
        world.Step(2);
        EXPECT_TRUE(Probe::Journal().empty()) << prefab;
        ASSERT_EQ(GameObject::AllObjects().size(), 1u) << prefab;
        EXPECT_EQ(GameObject::AllObjects().front()->Name(), "Home");
    }
    engine::Log::SetSink(quiet);
}

TEST(SceneFile, AssetPathsThatLeadOutOfTheAssetsFolderLoadNothing) {
    engine::test::TempAssets assets;
    // A prefab, a sound and an animator controller beside the assets folder, as a path
    // written with ".." or from the root would reach them.
    const auto outside = assets.Root().parent_path() / (assets.Root().filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "Thing.json") << R"({"name": "Thing"})";
    // The files outside really exist and hold usable content, so a refusal cannot be mistaken for
    // a missing or broken file.
    engine::test::WriteToneFile(outside / "Tone.wav", 1, 22050, 100);
    std::ofstream(outside / "Controller.json") << R"({"parameters": [], "layers": []})";
    std::ofstream(outside / "Clip.json") << R"({"length": 1, "curves": []})";
    // Prefab paths start in resources/, so it takes two steps up to leave the assets folder. Paths
    // that start at the assets root need one, which is why substr(3) cuts off the first "../" for
    // them.
    const std::string beside = "../../" + outside.filename().string();
    // This controller lies inside the assets and may be loaded, but its clip leads out, so the
    // check must also cover paths found within a loaded file.
    assets.Write("anim/Inside.json", R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "S",
      "states": [{"name": "S", "motion": ")" + beside.substr(3) + R"(/Clip.json"}]}]})");
    struct Case {
        std::string component;  // placed on the scene's one object
        std::string prefab;
        std::string expected;
    };
    // The sound is named by an absolute path and the others by relative ones, so both ways out are
    // tried.
    const Case cases[] = {
        {"", beside + "/Thing", "/objects/0/prefab: the prefab path '" + beside + "/Thing' leads out of the assets folder"},
        {R"({"type": "AudioSource", "Clip": ")" + (outside / "Tone.wav").string() + "\"}", "", "/objects/0/components/0/Clip: the sound"},
        {R"({"type": "Animator", "Controller": ")" + beside.substr(3) + "/Controller.json\"}", "", "leads out of the assets folder"},
        {R"({"type": "Animator", "Controller": "anim/Inside.json"})", "", "/layers/0/states/0/motion: the clip path leads out of the assets folder"},
    };
    for (const Case& c : cases) {
        // A case fills either component or prefab, and the empty one decides what the scene's
        // single object looks like.
        const std::string object = c.prefab.empty() ? R"({"name": "X", "components": [)" + c.component + "]}" : R"({"prefab": ")" + c.prefab + "\"}";
        assets.Write("scenes/out.json", R"({"objects": [)" + object + "]}");
        // Drops what an earlier case loaded, so that each path is looked up anew.
        engine::Resources::Clear();
        engine::test::World world;
        engine::test::LogCapture errors(engine::LogLevel::Error);
        std::string said;
        try {
            engine::SceneManager::LoadScene("out");
        } catch (const engine::SceneError& e) {
            said = e.what();
        }
        // A refusal may stop the scene load or only be logged while the scene goes on, so both
        // texts are searched.
        for (const std::string& line : errors.lines) said += "\n" + line;
        EXPECT_NE(said.find(c.expected), std::string::npos) << said;
        EXPECT_EQ(GameObject::Find("Thing"), nullptr);
        // X is missing when the load threw or the case placed a prefab, so it is looked up before
        // its Animator is asked for.
        auto* animator = GameObject::Find("X") ? GameObject::Find("X")->GetComponent<engine::Animator>() : nullptr;
        // Having no Animator passes, and so does one left without a controller; what must not
        // happen is that a controller is set.
        EXPECT_TRUE(!animator || !animator->Controller()) << "the controller beside the assets loaded";
    }
    // The folder lies beside the assets root, not in it, so it is removed here by hand.
    std::filesystem::remove_all(outside);
}
