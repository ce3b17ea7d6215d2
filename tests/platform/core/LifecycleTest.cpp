/*
 * Pins the order of component callbacks and the moment when objects appear and vanish: on scene
 * load, activation, deferred destruction and scene swaps. Probe components write their callbacks
 * into one static journal, and the tests act, step the world and compare what TakeJournal drains.
 * Because the journal outlives a world, a test must drain it before the part it measures.
 * Destruction and loads asked for during a frame take effect only when world.Step reaches the
 * frame's end.
 */
#include "platform/core/Probe.h"
#include "platform/core/SceneManager.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::test::Probe;

namespace {
using Lines = std::vector<std::string>;

Lines TakeJournal() {
    // A moved-from vector is valid but its content is unspecified, so the explicit clear is what
    // guarantees an empty journal for the next check.
    Lines lines = std::move(Probe::Journal());
    Probe::Journal().clear();
    return lines;
}

// B is inactive in the file, so its Probe must stay silent while A, its child A1 and C wake.
const char* const ThreeObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "Label": "A"}],
   "children": [{"name": "A1", "components": [{"type": "Probe", "Label": "A1"}]}]},
  {"name": "B", "active": false, "components": [{"type": "Probe", "Label": "B"}]},
  {"name": "C", "components": [{"type": "Probe", "Label": "C"}]}
]})";
}  // namespace

TEST(Lifecycle, SceneLoadCreatesAllThenEnablesThenStartsBeforeTheFirstFrame) {
    engine::test::TempAssets assets;
    assets.Write("scenes/three.json", ThreeObjects);
    engine::test::World world;
    TakeJournal();
    engine::SceneManager::SceneLoaded().AddListener([](const std::string& name) { Probe::Journal().push_back("loaded:" + name); });

    engine::SceneManager::LoadScene("three");
    // Every Awake comes before the first OnEnable, so a component can rely in OnEnable on the
    // others being awake. A parent goes before its child, and the loaded event follows them all.
    EXPECT_EQ(TakeJournal(), (Lines{"A:Awake", "A1:Awake", "C:Awake", "A:OnEnable", "A1:OnEnable", "C:OnEnable", "loaded:three"}));

    world.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"A:Start", "A1:Start", "C:Start"}));

    // The inactive object's component is created at its first activation, started on the next frame.
    GameObject::Find("A")->SetActive(false);
    // A1 was not switched off itself; it is disabled because its parent is.
    EXPECT_EQ(TakeJournal(), (Lines{"A:OnDisable", "A1:OnDisable"}));
    GameObject* b = nullptr;
    // GameObject::Find skips inactive objects, so B has to be picked out of the full list.
    for (GameObject* o : GameObject::AllObjects())
        if (o->Name() == "B") b = o;
    ASSERT_NE(b, nullptr);
    b->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"B:Awake", "B:OnEnable"}));
    world.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"B:Start"}));
}

TEST(Lifecycle, AddComponentCreatesAtOnceOnActiveObjectsAndAtActivationOtherwise) {
    engine::test::World world;
    TakeJournal();
    auto* active = GameObject::Create("Active");
    // Awake and OnEnable run inside AddComponent, before this assignment, so the journal shows the
    // default label "probe".
    active->AddComponent<Probe>()->Label = "ignored";  // label set after creation
    EXPECT_EQ(TakeJournal(), (Lines{"probe:Awake", "probe:OnEnable"}));

    auto* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    auto* probe = sleeping->AddComponent<Probe>();
    // Here the assignment is in time: the object is inactive, so Awake has not run yet and will
    // write "late".
    probe->Label = "late";
    EXPECT_TRUE(TakeJournal().empty());
    sleeping->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"late:Awake", "late:OnEnable"}));

    // Toggling the component repeats OnDisable and OnEnable but not Awake, which runs once.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    EXPECT_EQ(TakeJournal(), (Lines{"late:OnDisable", "late:OnEnable"}));
}

TEST(Lifecycle, DestroyWaitsForTheFrameEndDisablesFirstAndClearsHandles) {
    engine::test::World world;
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform());
    auto* probe = child->AddComponent<Probe>();
    probe->Label = "child";
    // Turned on so that an Update after the Destroy call would show up in the journal.
    probe->LogUpdates = true;
    world.Step();
    TakeJournal();

    engine::Ref<Probe> handle = probe;
    engine::Ref<GameObject> parentHandle = parent;
    // Only the parent is named; the child and its Probe must go with it.
    GameObject::Destroy(parent);
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_TRUE(TakeJournal().empty());
    world.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"child:OnDisable", "child:OnDestroy"}));  // no Update once doomed
    EXPECT_FALSE(handle);
    EXPECT_EQ(parentHandle, nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST(Lifecycle, AnObjectMovedInTheFrameOfADestroyGoesWithTheSubtreeItWasDestroyedIn) {
    struct Case {
        const char* name;
        bool moveOut;  // the child of the destroyed parent moves to the keeper; else the keeper's child moves in
    };
    // Covers both directions of a move made after Destroy in the same frame. Leaving the dying
    // parent does not rescue the object, and entering it does not spare it either.
    for (const Case c : {Case{"moved out of the dying parent", true}, Case{"moved into the dying parent", false}}) {
        engine::test::World world;
        auto* dying = GameObject::Create("Dying");
        auto* keeper = GameObject::Create("Keeper");
        auto* moved = GameObject::Create("Moved");
        moved->transform().SetParent(&(c.moveOut ? dying : keeper)->transform());
        moved->AddComponent<Probe>()->Label = "moved";
        // Gives the moved object a child of its own, so the final object list also proves that its
        // whole subtree went.
        GameObject::Create("Grandchild")->transform().SetParent(&moved->transform());
        world.Step();
        TakeJournal();

        engine::Ref<GameObject> handle = moved;
        GameObject::Destroy(dying);
        // The order matters: Destroy has already been asked for, but nothing is removed until the
        // step below.
        moved->transform().SetParent(&(c.moveOut ? keeper : dying)->transform());
        world.Step();
        EXPECT_FALSE(handle) << c.name;
        EXPECT_EQ(TakeJournal(), (Lines{"moved:OnDisable", "moved:OnDestroy"})) << c.name;
        // In the first case the object hangs under the keeper when it dies, so the keeper must let
        // go of it rather than hold a destroyed child.
        EXPECT_EQ(keeper->transform().ChildCount(), 0) << c.name;
        EXPECT_EQ(GameObject::AllObjects(), std::vector<GameObject*>{keeper}) << c.name;
    }
}

TEST(Lifecycle, AComponentDestroyedAloneAndWithItsObjectInOneFrameIsDestroyedOnce) {
    engine::test::World world;
    auto* object = GameObject::Create("Object");
    auto* probe = object->AddComponent<Probe>();
    world.Step();
    TakeJournal();
    // Both requests reach the same Probe, once directly and once through its object. A second
    // teardown would repeat the two lines or touch a component already gone.
    GameObject::Destroy(probe);
    GameObject::Destroy(object);
    world.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"probe:OnDisable", "probe:OnDestroy"}));
}

TEST(Lifecycle, PersistentObjectsSurviveASceneLoadOthersGoWithTheirScene) {
    engine::test::TempAssets assets;
    assets.Write("scenes/one.json", R"({"objects": [{"name": "Old", "components": [{"type": "Probe", "Label": "old"}]}]})");
    assets.Write("scenes/two.json", R"({"objects": [{"name": "New", "components": [{"type": "Probe", "Label": "new"}]}]})");
    engine::test::World world("one");
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>()->Label = "keeper";
    // Marks the keeper to outlive the swap. It writes nothing below because it is neither disabled
    // nor enabled again.
    GameObject::DontDestroyOnLoad(keeper);
    world.Step();
    TakeJournal();
    engine::SceneManager::SceneLoaded().AddListener([](const std::string& name) { Probe::Journal().push_back("loaded:" + name); });

    ASSERT_TRUE(engine::SceneManager::LoadSceneAsync("two"));
    EXPECT_NE(GameObject::Find("Old"), nullptr);  // swapped at the frame boundary, not before
    world.Step();
    // The old scene is torn down fully before the new one wakes. There is no new:Start, since the
    // swap comes at the frame's end and starting waits for the next frame.
    EXPECT_EQ(TakeJournal(), (Lines{"old:OnDisable", "old:OnDestroy", "new:Awake", "new:OnEnable", "loaded:two"}));
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_NE(GameObject::Find("New"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "two");
}

TEST(Lifecycle, FindAndMessagesSeeOnlyWhatTheyShould) {
    engine::test::TempAssets assets;
    assets.Write("scenes/find.json", R"({"objects": [
      {"name": "Menu", "tag": "SafeArea", "children": [
        {"name": "Panel", "components": [{"type": "Probe", "Label": "panel"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Probe", "Label": "hidden"}]}]}]})");
    engine::test::World world("find");
    EXPECT_NE(GameObject::Find("Menu/Panel"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // inactive objects are not found
    EXPECT_NE(GameObject::Find("Menu")->transform().Find("Hidden"), nullptr);  // children by name are
    EXPECT_EQ(GameObject::FindWithTag("SafeArea"), GameObject::Find("Menu"));
    TakeJournal();
    EXPECT_TRUE(engine::SendMessage(GameObject::Find("Menu/Panel"), "Ping"));
    EXPECT_FALSE(engine::SendMessage(GameObject::Find("Menu/Panel"), "Unknown"));
    // Probe notes a message before answering, so "Unknown" is journaled although SendMessage
    // returned false for it.
    EXPECT_EQ(TakeJournal(), (Lines{"panel:Ping", "panel:Unknown"}));
    // The default search leaves out the Probe on the inactive Hidden; passing true includes it.
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(true).size(), 2u);
}

namespace {
class Loader : public engine::Component {
public:
    // The request comes from inside the component's own Update. Swapping at once would destroy the
    // object whose method is still running.
    void Update() override { engine::SceneManager::LoadScene("next"); }
};
}  // namespace

TEST(Lifecycle, ALoadAskedForDuringAFrameSwapsAtItsEnd) {
    engine::test::TempAssets assets;
    assets.Write("scenes/next.json", R"({"objects": [{"name": "Next"}]})");
    engine::test::World world;
    GameObject::Create("Loader")->AddComponent<Loader>();
    // These components come after the Loader, so the frame still has callbacks to hand out once
    // the load has been asked for.
    for (int i = 0; i < 40; ++i) GameObject::Create("Filler")->AddComponent<Probe>();
    world.Step(2);
    EXPECT_NE(GameObject::Find("Next"), nullptr);
    EXPECT_EQ(GameObject::Find("Loader"), nullptr);
}
