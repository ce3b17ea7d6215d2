#include "ui/UIDialog.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "ui/ChildComponent.h"
#include "platform/gui/Button.h"
#include "ui/PanelVisibility.h"
#include "platform/gui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIDialog);

void UIDialog::Awake() { Bind(); }

void UIDialog::Bind() {
    if (_bound) return;
    _bound = true;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) engine::Log::Error("UIDialog '" + gameObject().Name() + "' needs a CanvasGroup on its object");
    _upperButton = ChildComponent<engine::Button>(gameObject(), "UIDialog", "UpperButton");
    _middleButton = ChildComponent<engine::Button>(gameObject(), "UIDialog", "MiddleButton");
    _bottomButton = ChildComponent<engine::Button>(gameObject(), "UIDialog", "BottomButton");
    _messageText = ChildComponent<engine::Text>(gameObject(), "UIDialog", "Message");
}

bool UIDialog::IsVisible() {
    Bind();
    return _canvasGroup && _canvasGroup->Alpha() > 0;
}

engine::Button* UIDialog::UpperButton() {
    Bind();
    return _upperButton.Get();
}

engine::Button* UIDialog::MiddleButton() {
    Bind();
    return _middleButton.Get();
}

engine::Button* UIDialog::BottomButton() {
    Bind();
    return _bottomButton.Get();
}

void UIDialog::SetShown(bool shown) {
    Bind();
    if (!_canvasGroup) return;
    SetPanelShown(*_canvasGroup, shown);
}

void UIDialog::Show() {
    SetShown(true);
    OnDialogShow.Invoke();
}

void UIDialog::Hide() {
    SetShown(false);
    OnDialogHide.Invoke();
}

void UIDialog::ButtonPressed(engine::Event<>& event) {
    if (event.Empty()) Hide();
    else event.Invoke();
}

void UIDialog::UpperButtonPressed() { ButtonPressed(OnUpperButtonPressed); }
void UIDialog::MiddleButtonPressed() { ButtonPressed(OnMiddleButtonPressed); }
void UIDialog::BottomButtonPressed() { ButtonPressed(OnBottomButtonPressed); }

void UIDialog::SetMessage(const std::string& message) {
    Bind();
    if (_messageText) _messageText->SetText(message);
}

bool UIDialog::OnMessage(std::string_view message) {
    if (message == "UpperButtonPressed") UpperButtonPressed();
    else if (message == "MiddleButtonPressed") MiddleButtonPressed();
    else if (message == "BottomButtonPressed") BottomButtonPressed();
    else return false;
    return true;
}

}  // namespace game
