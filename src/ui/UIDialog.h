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
//
// The dialog holds keyboard and gamepad navigation while it shows (its group is modal). Shown
// while a control elsewhere is selected, it selects its first button; hidden with the
// selection on one of its buttons, it gives the selection back to that control when navigation
// can still reach it.
//
// `PressDelay` (scene, seconds of real time, 0 by default): a dialog that can open under the
// player's hands during play takes its buttons' presses only that long after it shows, so a
// press meant for the athlete cannot dismiss it unread.
class UIDialog final : public engine::Component {
public:
    float PressDelay = 0;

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
    void Describe(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    void Bind();
    void SetShown(bool shown);
    void ButtonPressed(engine::Event<>& event);
    bool Inside(const engine::GameObject* object) const;
    void TakeSelection();
    void GiveSelectionBack();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Button> _upperButton;
    engine::Ref<engine::Button> _middleButton;
    engine::Ref<engine::Button> _bottomButton;
    engine::Ref<engine::GameObject> _selectedBefore;  // what was selected when it showed
    float _shownAt = 0;                                // real time of the last Show
    bool _bound = false;
};

}  // namespace game
