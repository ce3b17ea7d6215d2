/*
 * Starts the home scene, switches between its panels, decides which control is selected and
 * answers the back action. Button messages, input actions and widget events lead to show and hide
 * steps, and showing the title, play menu or home menu then picks a first control from whichever
 * panel is interactable. Some switches wait in a single delayed-transition slot; while it is
 * taken, or a level loads, button messages and the back action are swallowed. Awake must come
 * before OnEnable, which uses the input actions made there, and Start subscribes to the widgets
 * and dialogs and hides all but the title.
 */
#include "home/Home.h"

#include "home/Panels.h"
#include "home/UISteam.h"
#include "platform/android/AndroidBridge.h"
#include "platform/app/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/games/GamesService.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Fog.h"
#include "services/InputActions.h"
#include "services/TimeScale.h"
#include "ui/Checkbox.h"
#include "ui/NamedComponent.h"
#include "ui/OrientationChangeListener.h"
#include "ui/UICarousel.h"
#include "ui/UIDialog.h"
#include "ui/UISlider.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace game {

namespace {

// Seconds of game time between a press and its panel switch; Busy() holds for that long, so other
// presses are dropped.
constexpr float MenuDelay = 0.5f;
constexpr int TargetFrameRate = 60;

const char* ChangeName(engine::InputDeviceChange change) {
    switch (change) {
        case engine::InputDeviceChange::Added: return "Added";
        case engine::InputDeviceChange::Removed: return "Removed";
        case engine::InputDeviceChange::ConfigurationChanged: return "ConfigurationChanged";
    }
    // Reached only by a value outside the listed ones; the switch has no default, so the compiler
    // can still warn about an unhandled enumerator.
    return "Changed";
}

void LogDeviceChange(engine::InputDevice& device, engine::InputDeviceChange change) {
    engine::Log::Info("Device " + device.DisplayName() + " was " + ChangeName(change));
}

template <class T>
T* FindWidget(const char* name) {
    // The result can be empty, so WireWidgets tests it before subscribing.
    return NamedComponent<T>(name, "Home");
}

void SetSelected(engine::GameObject* object) {
    if (auto* events = engine::EventSystem::Current()) events->SetSelectedGameObject(object);
}

engine::GameObject* Selected() {
    auto* events = engine::EventSystem::Current();
    return events ? events->CurrentSelectedGameObject() : nullptr;
}

// Turns an unset reference into a null object, so callers can pass the result on as "no selection"
// without testing the reference first.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
    return ref ? &ref->gameObject() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// InputActions, and the unique_ptr holding it needs the complete type to delete it.
Home::Home() = default;
Home::~Home() = default;

// ReportMissingReferences repeats many of these names as strings, so a renamed field has to be
// changed in both places.
void Home::Describe(engine::Fields& f) {
    f("loadingText", loadingText);
    f("_canvas", _canvas);
    f("_playButton", _playButton);
    f("_buyButton", _buyButton);
    f("_titleButtons", _titleButtons);
    f("_onePlayerLevelButtons", _onePlayerLevelButtons);
    f("_onePlayerScoreLabels", _onePlayerScoreLabels);
    f("_twoPlayersLevelButtons", _twoPlayersLevelButtons);
    f("_titlePanel", _titlePanel);
    f("_playMenu", _playMenu);
    f("_onePlayerPanel", _onePlayerPanel);
    f("_twoPlayersPanel", _twoPlayersPanel);
    f("_homeMenu", _homeMenu);
    f("_settingsPanel", _settingsPanel);
    f("_characterPanel", _characterPanel);
    f("_aboutPanel", _aboutPanel);
    f("_socialPanel", _socialPanel);
    f("_versionText", _versionText);
    f("_cameraTransform", _cameraTransform);
    f("_playerModel", _playerModel);
    f("_subtitle", _subtitle);
    f("_aboutTitle", _aboutTitle);
    f("_playGamesDialog", _playGamesDialog);
    f("_steamUI", _steamUI);
    f("_resetProgressDialog", _resetProgressDialog);
    f("_onePlayerInfoDialog", _onePlayerInfoDialog);
    f("_twoPlayersInfoDialog", _twoPlayersInfoDialog);
    f("_demoInfoDialog", _demoInfoDialog);
}
ENGINE_REGISTER_COMPONENT(Home);

std::span<const MessageBinding<Home>> Home::PanelMessages() {
    // Static storage keeps the returned span valid after the call; a local array would leave it
    // dangling.
    static constexpr std::array<MessageBinding<Home>, 4> Bindings{{
        {"OnMenuClicked", &Home::OnMenuClicked},
        {"OnHomeMenuBackClicked", &Home::OnHomeMenuBackClicked},
        {"OnLeaderboardsBackClicked", &Home::OnLeaderboardsBackClicked},
        {"OnQuitClicked", &Home::OnQuitClicked},
    }};
    return Bindings;
}

bool Home::OnMessage(std::string_view message) {
    const auto tables = {PanelMessages(), PlayMenuMessages(), CharacterMessages(), SettingsMessages()};
    // A known message returns true whether it ran or was dropped; an unknown one gets false while
    // busy. For example, two menu presses 0.2 s apart: the first fills the transition slot for 0.5
    // s, the second finds Busy() and is taken without effect.
    if (!Busy()) return RunBoundMessage<Home>(*this, message, tables);
    // While a transition waits or a level loads, presses are taken and dropped, so no
    // second panel opens beside the first.
    for (auto table : tables)
        for (const auto& binding : table)
            if (binding.message == message) return true;
    return false;
}

// ---- Creation, enabling, first frame ----

void Home::Awake() {
    _inputActions = std::make_unique<InputActions>();
    _inputActions->Player().Back().Performed.AddListener([this](const auto&) { MoveAppToBackground(); });
    // False keeps an existing selection; a first control is chosen only when nothing is selected.
    _inputActions->UI().Navigate().Performed.AddListener([this](const auto&) { OnNavigating(false); });

    engine::Fog::SetEnabled(true);
    engine::Fog::SetColor({0.81960785f, 0.7411765f, 0.54901963f, 1});
    engine::Fog::SetStartDistance(25);
    engine::Fog::SetEndDistance(250);

    // A level may be left in slow motion or paused, and its routines can still change the
    // time scale while this scene loads: the home scene runs at normal speed.
    SetTimeScaleWithPhysicsStep(1);

    ApplyDemoEdition();
    ReportMissingReferences();
}

void Home::ApplyDemoEdition() {
    if (auto* buy = ObjectOf(_buyButton)) buy->SetActive(true);
    if (_subtitle) _subtitle->SetActive(true);
    // Appends to the current text, so this may run once per scene load: a second call would turn
    // "About Demo" into "About Demo Demo".
    if (_aboutTitle) _aboutTitle->SetText(_aboutTitle->GetText() + " Demo");
}

// Only logs; nothing stops when a reference is missing, which is why the methods here test most
// references before use. The buy button, version text, subtitle, about title and two-player level
// buttons are not reported.
void Home::ReportMissingReferences() const {
    auto set = [](const auto& reference) { return static_cast<bool>(reference); };
    const std::initializer_list<std::pair<const char*, bool>> references = {
        {"loadingText", set(loadingText)}, {"_canvas", set(_canvas)}, {"_playButton", set(_playButton)},
        {"_titleButtons", set(_titleButtons)}, {"_titlePanel", set(_titlePanel)}, {"_playMenu", set(_playMenu)},
        {"_onePlayerPanel", set(_onePlayerPanel)}, {"_twoPlayersPanel", set(_twoPlayersPanel)},
        {"_homeMenu", set(_homeMenu)}, {"_settingsPanel", set(_settingsPanel)},
        {"_characterPanel", set(_characterPanel)}, {"_aboutPanel", set(_aboutPanel)},
        {"_socialPanel", set(_socialPanel)}, {"_cameraTransform", set(_cameraTransform)},
        {"_playerModel", set(_playerModel)}, {"_playGamesDialog", set(_playGamesDialog)}, {"_steamUI", set(_steamUI)},
        {"_resetProgressDialog", set(_resetProgressDialog)}, {"_onePlayerInfoDialog", set(_onePlayerInfoDialog)},
        {"_twoPlayersInfoDialog", set(_twoPlayersInfoDialog)}, {"_demoInfoDialog", set(_demoInfoDialog)},
        {"_onePlayerLevelButtons", !_onePlayerLevelButtons.empty()},
    };
    for (const auto& [name, present] : references)
        if (!present) engine::Log::Warning(std::string("Home: the scene does not set ") + name);
    // Compares counts only: 7 buttons with 5 labels warn, while surplus labels pass silently.
    if (_onePlayerScoreLabels.size() < _onePlayerLevelButtons.size())
        engine::Log::Warning("Home: fewer one-player star labels than level buttons");
}

void Home::OnEnable() {
    _inputActions->Enable();
    OrientationChangeListener::Instance()->OnOrientationChanged.Add(this, &Home::HandleOrientationChange);
}

void Home::OnDisable() {
    _inputActions->Disable();
    // Undoes the subscription made in OnEnable, so a disabled controller gets no orientation
    // calls. With no listener there is nothing to remove.
    if (auto* listener = OrientationChangeListener::Instance())
        listener->OnOrientationChanged.Remove(this, &Home::HandleOrientationChange);
}

void Home::OnDestroy() {
    // The pointer is still null if Awake never ran.
    if (_inputActions) _inputActions->Dispose();
}

void Home::Start() {
    RefreshModel();
    RegisterDeviceChangeLog();

    // Decided once, at start: a gamepad connected later does not change this flag.
    _selectionHidden = engine::Gamepad::Current() == nullptr;
    // The first control is set even when the selection is hidden, so that the first navigation key
    // has a place to start from.
    if (auto* events = engine::EventSystem::Current()) events->SetFirstSelectedGameObject(ObjectOf(_playButton));
    SetSelected(_selectionHidden ? nullptr : ObjectOf(_playButton));

    engine::Application::SetTargetFrameRate(TargetFrameRate);
    if (_versionText) _versionText->SetText("v. " + engine::Application::Version());

    WireWidgets();
    // Found once: a search of the scene at each navigation key would allocate every time.
    _settingsButton = engine::GameObject::Find("SettingsButton");
    _generalButton = engine::GameObject::Find("GeneralButton");

    // Every panel but the title is closed here; the title stays as the scene has it. HideMenuPanel
    // also sends the camera to its default place.
    HideSettingsPanel();
    HideCharacterPanel();
    HideAboutPanel();
    HideMenuPanel();
    HidePlayPanel();
    if (_steamUI) _steamUI->HidePanel();

    if (_resetProgressDialog) {
        _resetProgressDialog->OnMiddleButtonPressed.Add(this, &Home::OnSettingsResetProgressClicked);
        _resetProgressDialog->OnDialogHide.Add(this, &Home::OnResetProgressDialogHide);
    }
    engine::GamesService::Client().Authenticate(
        {this, [this](engine::SignInStatus status) { ProcessGooglePlayGamesAuthentication(status); }});
    WirePlayGamesDialog();
}

void Home::RegisterDeviceChangeLog() {
    auto* input = engine::InputSystem::Instance();
    if (!input) return;
    // Once per input system, however often the home scene is entered.
    input->OnDeviceChange.Remove(&LogDeviceChange);
    // A free function is registered rather than a member, so the entry holds no pointer to this
    // controller and can outlive it.
    input->OnDeviceChange.Add(&LogDeviceChange);
}

void Home::WireWidgets() {
    // Each condition assigns the field and tests it: a widget the scene lacks leaves its reference
    // empty and gets no subscription.
    if ((_soundSlider = FindWidget<UISlider>("SoundSlider")))
        _soundSlider->OnSlideEnded.Add(this, &Home::OnSettingsSoundChanged);
    if ((_hapticsCheckbox = FindWidget<Checkbox>("HapticsButton")))
        _hapticsCheckbox->OnCheckboxChanged.Add(this, &Home::OnSettingsHapticsChanged);
    if ((_skinSlider = FindWidget<UISlider>("SkinSlider"))) {
        // Movement and release are handled apart: the knob's colour follows the slide, while the
        // changed value is handled once the slide ends.
        _skinSlider->OnSlideMoved.Add(this, &Home::OnCharacterSkinKnobClolorUpdate);
        _skinSlider->OnSlideEnded.Add(this, &Home::OnCharacterSkinChanged);
    }
    if ((_themeSlider = FindWidget<UISlider>("ThemeSlider"))) {
        _themeSlider->OnSlideMoved.Add(this, &Home::OnCharacterThemeKnobClolorUpdate);
        _themeSlider->OnSlideEnded.Add(this, &Home::OnCharacterThemeChanged);
    }
    // Each row pairs a widget name with the address of the member to fill and its handler, so the
    // loop can assign through the pointer. A new carousel needs a row here and a field.
    const std::array<std::tuple<const char*, engine::Ref<UICarousel>*, void (Home::*)(int)>, 4> carousels{{
        {"FaceCarousel", &_faceCarousel, &Home::OnFaceCarouselChanged},
        {"ArmsCarousel", &_armsCarousel, &Home::OnArmsCarouselChanged},
        {"TorsoCarousel", &_torsoCarousel, &Home::OnTorsoCarouselChanged},
        {"ShoesCarousel", &_shoesCarousel, &Home::OnShoesCarouselChanged},
    }};
    for (const auto& [name, field, handler] : carousels)
        if ((*field = FindWidget<UICarousel>(name))) (*field)->OnCarouselChanged.Add(this, handler);
}

void Home::WirePlayGamesDialog() {
    if (!_playGamesDialog) return;
    _playGamesDialog->gameObject().SetActive(true);
    _playGamesDialog->OnDialogShow.Add(this, &Home::OnPlayGamesDialogShow);
    _playGamesDialog->OnDialogHide.Add(this, &Home::OnPlayGamesDialogHide);
    _playGamesDialog->OnUpperButtonPressed.Add(this, &Home::OnPlayGamesDialogAchievementsButtonClicked);
    _playGamesDialog->OnMiddleButtonPressed.Add(this, &Home::OnPlayGamesDialogLeaderboardsButtonClicked);
    _playGamesDialog->OnBottomButtonPressed.Add(this, &Home::OnPlayGamesDialogCancelButtonClicked);
}

void Home::Update() {
    // Checked every frame, so a selection made elsewhere, whatever its source, lasts no longer
    // than the next update while the selection is hidden.
    if (SelectionHidden() && Selected()) SetSelected(nullptr);
}

// ---- Selection ----

bool Home::SelectionHidden() const {
    const engine::InputSystem* input = engine::InputSystem::Instance();
    // A missing input system counts as no keyboard navigation. Started without a gamepad, this
    // gives true until KeysNavigate() turns true, and true again once it turns false.
    return _selectionHidden && !(input && input->KeysNavigate());
}

void Home::OnNavigating(bool forceSelection) {
    engine::GameObject* first = nullptr;
    // The first match wins, so the order is a priority: the games dialog supplies the first
    // control only when no panel tested before it is interactable. With no match, first stays null
    // and the event system's first selection is cleared.
    if (IsPanelInteractable(_titlePanel.Get())) {
        first = ObjectOf(_playButton);
    } else if (IsPanelInteractable(_playMenu.Get())) {
        if (!_onePlayerLevelButtons.empty()) first = ObjectOf(_onePlayerLevelButtons.front());
    } else if (IsPanelInteractable(_homeMenu.Get())) {
        // The character panel shows within the home menu, so it is asked about here rather than in
        // a branch of its own, which the home menu would hide.
        first = IsPanelInteractable(_characterPanel.Get()) ? ObjectOf(_skinSlider) : _settingsButton.Get();
    } else if (_steamUI && IsPanelInteractable(_steamUI->SteamPanel())) {
        first = _generalButton.Get();
    } else if (_playGamesDialog && _playGamesDialog->IsVisible()) {
        if (auto* upper = _playGamesDialog->UpperButton()) first = &upper->gameObject();
    }
    // With the selection hidden, the first navigation key (or Enter) starts from it.
    if (auto* events = engine::EventSystem::Current()) events->SetFirstSelectedGameObject(first);
    if (SelectionHidden()) {
        SetSelected(nullptr);
        return;
    }
    // Dropping the old selection makes the next line choose again. Without it, opening the home
    // menu with the play button selected would leave the selection on the title's button.
    if (forceSelection) SetSelected(nullptr);
    if (!Selected()) SetSelected(first);
}

// ---- Panels ----

void Home::ShowTitlePanel() {
    ShowPanel(_titlePanel.Get());
    ShowPanel(_titleButtons.Get());
    // Comes after the panels show, because the choice depends on which panel is interactable at
    // that moment.
    OnNavigating(true);
}

void Home::HideTitlePanel() {
    HidePanel(_titlePanel.Get());
    HidePanel(_titleButtons.Get());
}

void Home::ShowMenuPanel() {
    ShowPanel(_homeMenu.Get());
    OnNavigating(true);
}

void Home::HideMenuPanel() {
    HidePanel(_homeMenu.Get());
    // Hiding the menu and returning the camera belong together, so each way out of the menu, and
    // Start, resets the view.
    MoveCameraToDefault();
}

void Home::ShowPlayPanel() {
    ShowPanel(_playMenu.Get());
    // The play menu opens on its one-player side, whichever side was showing last.
    ShowOnePlayerPanel();
    HideTwoPlayersPanel();
    OnNavigating(true);
}

void Home::HidePlayPanel() { HidePanel(_playMenu.Get()); }
void Home::ShowAboutPanel() { ShowPanel(_aboutPanel.Get()); }
void Home::HideAboutPanel() { HidePanel(_aboutPanel.Get()); }
void Home::HideSettingsPanel() { HidePanel(_settingsPanel.Get()); }

void Home::OnMenuClicked() {
    RunWithDelay([this] {
        // The title and character panels go before the menu shows: ShowMenuPanel selects a
        // control, and OnNavigating would prefer the play button or the skin slider while either
        // of those panels was still interactable.
        HideTitlePanel();
        HideCharacterPanel();
        HideAboutPanel();
        ShowMenuPanel();
        ShowSettingsPanel();
    }, MenuDelay);
}

void Home::OnHomeMenuBackClicked() {
    // Runs at once, without the delay used to open the menu; the back action calls it as well.
    HideCharacterPanel();
    HideMenuPanel();
    ShowTitlePanel();
}

void Home::OnLeaderboardsBackClicked() {
    RunWithDelay([this] {
        if (_steamUI) _steamUI->HidePanel();
        ShowTitlePanel();
    }, MenuDelay);
}

void Home::OnQuitClicked() { engine::Application::Quit(); }

// ---- Back action ----

void Home::MoveAppToBackground() {
    // Each press undoes one level. With the reset dialog open over the home menu, the first press
    // hides the dialog, the second returns to the title and the third asks the system to move the
    // app back. Busy() is tested first, so a press during a transition does not close a dialog
    // either.
    if (Busy() || HideTopDialog()) return;
    if (IsPanelOpen(_playMenu.Get())) {
        HidePlayPanel();
        ShowTitlePanel();
    } else if (IsPanelOpen(_homeMenu.Get())) {
        OnHomeMenuBackClicked();
    } else if (_steamUI && IsPanelOpen(_steamUI->SteamPanel())) {
        OnLeaderboardsBackClicked();
    } else if (IsPanelOpen(_titlePanel.Get())) {
        if (!engine::AndroidBridge::Current().MoveTaskToBack()) engine::Log::Warning("Home: could not move the app to the background");
    }
}

// Back closes an open dialog before it leaves any panel, so no dialog stays live over the title.
bool Home::HideTopDialog() {
    // At most one dialog closes per call, the first visible one in this order; true tells the
    // caller that the press is used up.
    for (UIDialog* dialog : {_resetProgressDialog.Get(), _onePlayerInfoDialog.Get(), _twoPlayersInfoDialog.Get(),
                             _demoInfoDialog.Get(), _playGamesDialog.Get()})
        if (dialog && dialog->IsVisible()) {
            dialog->Hide();
            return true;
        }
    return false;
}

// ---- Delayed transitions ----

void Home::RunWithDelay(Action action, float delay) {
    // Nothing stays selected during the wait; the panel that the action shows selects its own
    // first control.
    SetSelected(nullptr);
    StartTransition(std::move(action), delay);
}

void Home::StartTransition(Action action, float delay) {
    // A second request is dropped, not queued, so the action already waiting keeps its slot and
    // its timing.
    if (TransitionPending()) return;
    // Stored before the routine starts, since the routine takes its action from this field and
    // Busy() reads it.
    _pendingTransition = std::move(action);
    _pendingTransitionRoutine = StartRoutine(ExecuteAfterDelay(delay));
}

engine::Routine Home::ExecuteAfterDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    // The action is moved to a local so that it stays alive while it runs and the slot is already
    // free: it may start another transition, which would otherwise be refused.
    Action action = std::move(_pendingTransition);
    // A moved-from std::function is not guaranteed to be empty, and a leftover value would keep
    // TransitionPending() true and block all later presses.
    _pendingTransition = nullptr;
    if (action) action();
}

}  // namespace game
