/*
 * Finds out which menu controls a player can reach with direction presses and compares them with
 * those that ought to be reachable. ArrowKeys and Dpad turn a direction into input on a virtual
 * device, WalkByDirection uses such a press to explore from a starting control, and
 * UsableSelectables gathers the expected set on its own. ExpectWalkReachesExactly puts the two
 * side by side.
 */
#include "support/NavigationWalk.h"

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Selectable.h"
#include "support/VirtualInput.h"

#include <algorithm>
#include <deque>

namespace engine::test {

namespace {
constexpr MoveDirection Directions[] = {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left, MoveDirection::Right};

// Puts each parent's name in front while climbing, so Play in Panel in Canvas gives
// "Canvas/Panel/Play".
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
    return path;
}
}  // namespace

PressDirection ArrowKeys(World& world) {
    Keyboard& keyboard = VirtualInput::AddKeyboard();
    return [&world, &keyboard](MoveDirection direction) {
        const Key key = direction == MoveDirection::Up     ? Key::UpArrow
                        : direction == MoveDirection::Down ? Key::DownArrow
                        : direction == MoveDirection::Left ? Key::LeftArrow
                                                           : Key::RightArrow;
        VirtualInput::Press(keyboard, key);
        world.Step();
        // The release gets a frame of its own, so the next press of the same key counts as a new
        // one.
        VirtualInput::Release(keyboard, key);
        world.Step();
    };
}

PressDirection Dpad(World& world) {
    Gamepad& pad = VirtualInput::AddGamepad();
    return [&world, &pad](MoveDirection direction) {
        const Vector2 value = direction == MoveDirection::Up     ? Vector2{0, 1}
                              : direction == MoveDirection::Down ? Vector2{0, -1}
                              : direction == MoveDirection::Left ? Vector2{-1, 0}
                                                                 : Vector2{1, 0};
        VirtualInput::Move(pad.Dpad(), value);
        world.Step();
        VirtualInput::Move(pad.Dpad(), {0, 0});
        world.Step();
    };
}

std::vector<GameObject*> UsableSelectables(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> usable;
    for (Selectable* s : Selectable::All()) {
        GameObject& object = s->gameObject();
        // Null roots are skipped, so a caller may pass a panel that wasn't found.
        const bool under = std::any_of(roots.begin(), roots.end(),
                                       [&](GameObject* root) { return root && object.transform().IsChildOf(&root->transform()); });
        if (under && s->Navigation() != Selectable::NavigationMode::None && s->IsInteractable() &&
            CanvasGroup::EffectOn(object).alpha > 0)
            usable.push_back(&object);
    }
    return usable;
}

// Searches breadth first: each control found is queued once and later tried in all four
// directions. Needs a current EventSystem, which is used without a null check.
std::vector<GameObject*> WalkByDirection(GameObject* start, const PressDirection& press) {
    std::vector<GameObject*> reached{start};
    std::deque<GameObject*> next{start};
    EventSystem& events = *EventSystem::Current();
    while (!next.empty()) {
        GameObject* from = next.front();
        next.pop_front();
        for (MoveDirection direction : Directions) {
            // Set again before every press, because the press before may have moved the selection
            // away.
            events.SetSelectedGameObject(from);
            press(direction);
            GameObject* to = events.CurrentSelectedGameObject();
            // Controls already reached aren't queued again, which ends the walk when navigation
            // runs in a circle.
            if (to && std::find(reached.begin(), reached.end(), to) == reached.end()) {
                reached.push_back(to);
                next.push_back(to);
            }
        }
    }
    return reached;
}

void ExpectWalkReachesExactly(GameObject* start, const std::vector<GameObject*>& roots, const PressDirection& press,
                              const std::string& what) {
    std::vector<GameObject*> expected = UsableSelectables(roots);
    std::vector<GameObject*> reached = WalkByDirection(start, press);
    auto names = [](const std::vector<GameObject*>& objects) {
        std::string list;
        for (const GameObject* o : objects) list += (list.empty() ? "" : ", ") + PathOf(*o);
        return list;
    };
    // Taken before the sorting below, so a failure lists the controls in the order they were
    // found. The sorting is by address and only makes the comparison independent of order.
    const std::string reachedNames = names(reached), expectedNames = names(expected);
    std::sort(expected.begin(), expected.end());
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached, expected) << what << "\nreached:  " << reachedNames << "\nexpected: " << expectedNames;
}

}  // namespace engine::test
