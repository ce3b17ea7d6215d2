#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

// A dialog panel: a message and three buttons, shown and hidden through the canvas group of its
// own object. Its direct children are "Message" (a text), "UpperButton", "MiddleButton" and
// "BottomButton" (buttons whose clicks the scene binds to the three ...ButtonPressed messages).
// A button whose event has handlers only raises it; one nobody claimed hides the dialog.
//
// The canvas group and children are looked up at creation and, for a dialog whose object has
// never been active, at its first use, so such a dialog still shows, hides and reports.
class UIDialog final : public engine::Component {
public:
    engine::Event<> OnDialogShow;
    engine::Event<> OnDialogHide;
    engine::Event<> OnUpperButtonPressed;
    engine::Event<> OnMiddleButtonPressed;
    engine::Event<> OnBottomButtonPressed;

    // While the canvas group's alpha is above 0.
    bool IsVisible();
    engine::Button* UpperButton();
    engine::Button* MiddleButton();
    engine::Button* BottomButton();

    // Both act and raise their event on every call.
    void Show();
    void Hide();
    void UpperButtonPressed();
    void MiddleButtonPressed();
    void BottomButtonPressed();
    void SetMessage(const std::string& message);

    // "UpperButtonPressed", "MiddleButtonPressed", "BottomButtonPressed": the scene's button clicks.
    bool OnMessage(std::string_view message) override;

protected:
    void Awake() override;

private:
    void Bind();
    void SetShown(bool shown);
    void ButtonPressed(engine::Event<>& event);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Button> _upperButton;
    engine::Ref<engine::Button> _middleButton;
    engine::Ref<engine::Button> _bottomButton;
    bool _bound = false;
};

}  // namespace game
