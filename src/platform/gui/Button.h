#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

// A named message a scene file binds to a button's click:
//   "OnClick": [{"target": {"ref": "GameController"}, "message": "OnPlayPressed"}]
// The click sends `message` to the target object (GameObject::SendMessage), so every component
// there whose OnMessage handles that name runs it.
struct ButtonCall {
    Ref<GameObject> target;
    std::string message;
};

// A selectable that is pressed by a click or by Submit while it is selected and interactable.
// A press runs the calls named in the scene file, in file order, then the handlers code added
// to `OnClick()`, in the order added.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& OnClick() { return _onClick; }
    const std::vector<ButtonCall>& SceneCalls() const { return _sceneCalls; }

    // What a click does, also for code that presses the button itself.
    void Press();

    void OnPointerClick(PointerEventData& pointer) override;
    void OnSubmit() override;

    void Describe(Fields& f) override;

private:
    std::vector<ButtonCall> _sceneCalls;
    Event<> _onClick;
};

}  // namespace engine
