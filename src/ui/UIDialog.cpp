/*
 * Shows and hides a panel through its canvas group and routes its three buttons. Bind finds the
 * parts, and the public methods that use them call it first, so they don't depend on Awake having
 * run. Show and Hide switch the group, move the selection and then raise their event. Button
 * messages pass the delay check in OnMessage and end in ButtonPressed, which raises the button's
 * event or hides the dialog.
 */
#include "ui/UIDialog.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "ui/ChildComponent.h"
#include "ui/PanelVisibility.h"

namespace game {

void UIDialog::Describe(engine::Fields& f) { f("PressDelay", PressDelay); }
ENGINE_REGISTER_COMPONENT(UIDialog);

void UIDialog::Awake() { Bind(); }

void UIDialog::Bind() {
    if (_bound) return;
    // Set before the lookups, so a missing part is logged once and not searched for on every call.
    _bound = true;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) engine::Log::Error("UIDialog '" + gameObject().Name() + "' needs a CanvasGroup on its object");
    else _canvasGroup->SetModal(true);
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
    // Without a group nothing changes on screen, yet Show and Hide go on to the selection and
    // their events.
    if (!_canvasGroup) return;
    SetPanelShown(*_canvasGroup, shown);
}

// Before the events, so that their handlers may choose another selection.
void UIDialog::Show() {
    SetShown(true);
    _shownAt = engine::Time::UnscaledTime();
    TakeSelection();
    OnDialogShow.Invoke();
}

void UIDialog::Hide() {
    SetShown(false);
    GiveSelectionBack();
    OnDialogHide.Invoke();
}

bool UIDialog::Inside(const engine::GameObject* object) const {
    return object && object->transform().IsChildOf(&transform());
}

void UIDialog::TakeSelection() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // On a second Show the selection is usually inside already; returning here keeps the control
    // remembered by the first one.
    if (!selected || Inside(selected)) return;
    _selectedBefore = selected;
    // Tried from top to bottom, skipping buttons that navigation can't reach. If none qualifies,
    // the selection stays on the outside control.
    for (engine::Button* button : {_upperButton.Get(), _middleButton.Get(), _bottomButton.Get()})
        if (button && button->IsNavigationTarget()) {
            events->SetSelectedGameObject(&button->gameObject());
            return;
        }
}

void UIDialog::GiveSelectionBack() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* before = _selectedBefore.Get();
    // Forgotten whatever the checks below decide, so a repeated Hide has nothing to give back.
    _selectedBefore = nullptr;
    auto* selectable = before ? before->GetComponent<engine::Selectable>() : nullptr;
    // A selection that has meanwhile moved outside the dialog is left where it is.
    if (events && Inside(events->CurrentSelectedGameObject()) && selectable && selectable->IsNavigationTarget())
        events->SetSelectedGameObject(before);
}

// A handler that wants the dialog closed has to call Hide itself, since raising the event leaves
// it open.
void UIDialog::ButtonPressed(engine::Event<>& event) {
    if (event.Empty()) Hide();
    else event.Invoke();
}

// Called directly, these three act at once; `PressDelay` applies only to presses that come in
// through OnMessage.
void UIDialog::UpperButtonPressed() { ButtonPressed(OnUpperButtonPressed); }
void UIDialog::MiddleButtonPressed() { ButtonPressed(OnMiddleButtonPressed); }
void UIDialog::BottomButtonPressed() { ButtonPressed(OnBottomButtonPressed); }

void UIDialog::SetMessage(const std::string& message) {
    Bind();
    if (_messageText) _messageText->SetText(message);
}

// The buttons' clicks and submits; within `PressDelay` of showing they are taken and dropped.
bool UIDialog::OnMessage(std::string_view message) {
    void (UIDialog::*press)() = message == "UpperButtonPressed"    ? &UIDialog::UpperButtonPressed
                                : message == "MiddleButtonPressed" ? &UIDialog::MiddleButtonPressed
                                : message == "BottomButtonPressed" ? &UIDialog::BottomButtonPressed
                                                                   : nullptr;
    if (!press) return false;
    // Measured in real time, so the delay also runs out at time scale 0. With a delay of 0.5 and a
    // Show at 10.0, a press at 10.25 is dropped and one at 10.5 goes through. Both return true, as
    // the message was recognized.
    if (engine::Time::UnscaledTime() - _shownAt >= PressDelay) (this->*press)();
    return true;
}

}  // namespace game
