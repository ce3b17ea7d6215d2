// The per-frame callbacks go only to components whose type has them, in creation order,
// frame after frame, whatever else the frame adds, destroys, enables or disables.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Lines = std::vector<std::string>;

// Note appends here and Frame empties it, so lines written during a bare world.Step are dropped by
// the next Frame.
Lines journal;

// One fixed step a frame.
class FrameCallbacks : public testing::Test {
protected:
    // The expected lists hold one FixedUpdate line per Every component and frame. A fixed step
    // longer or shorter than the frame time would give frames with none or several.
    FrameCallbacks() { engine::Time::SetFixedDeltaTime(engine::test::World::FrameTime); }

    // Clears before stepping, so the copy it returns holds the lines of that one frame.
    Lines Frame() {
        journal.clear();
        world.Step();
        return journal;
    }

    // A member is built before the constructor body runs, so the fixed step is set when the world
    // already exists.
    engine::test::World world;
};

class Named : public engine::Component {
public:
    std::string label;
    std::function<void()> onUpdate;  // runs in Update, for a callback that changes the scene

protected:
    void Note(const char* what) { journal.push_back(label + ":" + what); }
    void Start() override { Note("Start"); }
};

class UpdateOnly : public Named {
protected:
    // Notes first and runs the hook second, so the component's own line comes before anything the
    // hook causes.
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
};

class LateOnly final : public Named {
protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

class Every final : public Named {
protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

class StartOnly final : public Named {};

// Has its Update from its base.
class InheritsUpdate final : public UpdateOnly {};

template <class T>
T* Make(const std::string& label, GameObject* object = nullptr) {
    // Without an object the component gets a new one named after the label; pass an object to
    // place several components on it or to prepare it first.
    if (!object) object = GameObject::Create(label);
    T* component = object->AddComponent<T>();
    // The label is set after AddComponent returns. That is early enough because Start, the first
    // callback to write it, waits for a later frame.
    component->label = label;
    return component;
}

TEST_F(FrameCallbacks, GoToTheTypesThatHaveThemInCreationOrderEveryFrame) {
    Make<StartOnly>("none");
    Make<UpdateOnly>("update");
    Make<Every>("every");
    Make<LateOnly>("late");
    Make<InheritsUpdate>("inherited");
    // Each phase runs through all its components before the next phase begins. StartOnly overrides
    // no frame callback, so "none" appears once and then stays silent.
    EXPECT_EQ(Frame(), (Lines{"none:Start", "update:Start", "every:Start", "late:Start", "inherited:Start", "every:FixedUpdate",
                                   "update:Update", "every:Update", "inherited:Update", "every:LateUpdate", "late:LateUpdate"}));
    const Lines steady{"every:FixedUpdate", "update:Update", "every:Update", "inherited:Update", "every:LateUpdate", "late:LateUpdate"};
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), steady) << frame;

    Make<Every>("second");  // later than all, though the lists were pruned
    EXPECT_EQ(Frame(), (Lines{"second:Start", "every:FixedUpdate", "second:FixedUpdate", "update:Update", "every:Update",
                                   "inherited:Update", "second:Update", "every:LateUpdate", "late:LateUpdate", "second:LateUpdate"}));
}

TEST_F(FrameCallbacks, ComponentsThatWereOffOrInactiveGetThemOnceSwitchedOn) {
    auto* disabled = Make<Every>("disabled");
    // Switched off before the first step, so its Start is still owed when it is enabled later.
    disabled->SetEnabled(false);
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    Make<Every>("sleeping", sleeping);
    auto* paused = Make<UpdateOnly>("paused");
    world.Step(3);
    paused->SetEnabled(false);
    EXPECT_EQ(Frame(), Lines{});

    disabled->SetEnabled(true);
    sleeping->SetActive(true);
    paused->SetEnabled(true);
    // "paused" started during the three earlier steps, so it gets its Update back without a second
    // Start.
    EXPECT_EQ(Frame(), (Lines{"disabled:Start", "sleeping:Start", "disabled:FixedUpdate", "sleeping:FixedUpdate", "disabled:Update",
                                   "sleeping:Update", "paused:Update", "disabled:LateUpdate", "sleeping:LateUpdate"}));
}

TEST_F(FrameCallbacks, AComponentAddedInUpdateStartsNextFrameAndOneDestroyedThereGetsNoMore) {
    auto* maker = Make<UpdateOnly>("maker");
    auto* doomed = Make<UpdateOnly>("doomed");
    world.Step();
    bool made = false;
    maker->onUpdate = [&] {
        // The hook runs again in the next frame. Without this guard it would add a second
        // component and reach through doomed, which is gone by then.
        if (made) return;
        made = true;
        Make<UpdateOnly>("added");
        GameObject::Destroy(&doomed->gameObject());
    };
    // doomed comes after maker in creation order, yet loses its Update in the very frame that
    // destroys it.
    EXPECT_EQ(Frame(), Lines{"maker:Update"});
    EXPECT_EQ(Frame(), (Lines{"added:Start", "maker:Update", "added:Update"}));
}

TEST_F(FrameCallbacks, AComponentWaitingForItsObjectStartsOnlyOnceItIsActive) {
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    Make<StartOnly>("first", sleeping);
    Make<StartOnly>("second", sleeping);
    world.Step(3);
    EXPECT_EQ(Frame(), Lines{});
    sleeping->SetActive(true);
    Make<StartOnly>("third");
    // The two that waited keep their place ahead of "third", which was created after the object
    // woke.
    EXPECT_EQ(Frame(), (Lines{"first:Start", "second:Start", "third:Start"}));
    EXPECT_EQ(Frame(), Lines{});
}

}  // namespace
