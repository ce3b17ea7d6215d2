#pragma once

#include "home/MessageTable.h"
#include "platform/app/Screen.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/games/GamesClient.h"
#include "platform/input/InputAction.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Checkbox;
class InputActions;
class PlayerTexture;
class UICarousel;
class UIDialog;
class UISlider;
class UISteam;

// The controller of the home scene: the title, the play menu, the home menu with its settings,
// character and about tabs, the link buttons, the store panel and the dialogs. The scene's
// buttons call the public operations by name; everything else follows input actions, widget
// and dialog events and the orientation listener.
//
// The class is split by concern across its sources:
//   Home.cpp              start-up, panels, selection, back action, delayed transitions
//   HomePlayMenus.cpp     play menus and level launch
//   HomeCharacter.cpp     character customisation, camera and menu glides, orientation
//   HomeSettings.cpp      settings and about tabs, links, games-service sign-in and dialog
class Home final : public engine::Component {
public:
    Home();
    ~Home() override;

    void Describe(engine::Fields& f) override;
    bool OnMessage(std::string_view message) override;

    // ---- Start-up, panels and navigation (Home.cpp) ----
    void OnMenuClicked();
    void OnHomeMenuBackClicked();
    void OnLeaderboardsBackClicked();
    void OnQuitClicked();

    // The action map this controller reads (tests drive it through virtual devices).
    InputActions& inputActions() { return *_inputActions; }
    // Hidden when the scene started without a gamepad (one connected later leaves it so), except
    // while the keyboard is used as one: a navigation key shows it, a click or a touch hides it.
    bool SelectionHidden() const;
    // A delayed transition is waiting to run.
    bool TransitionPending() const { return static_cast<bool>(_pendingTransition); }

    // ---- Play menus and level launch (HomePlayMenus.cpp) ----
    void OnPlayButtonClicked();
    void PlayMenuOnePlayerClicked();
    void PlayMenuTwoPlayersClicked();
    void OnOnePlayerInfoClicked();
    void OnTwoPlayersInfoClicked();
    void OnPlayMenuBackClicked();
    void OnOnePlayerLevel0Clicked();
    void OnOnePlayerLevel1Clicked();
    void OnOnePlayerLevel2Clicked();
    void OnOnePlayerLevel3Clicked();
    void OnOnePlayerLevel4Clicked();
    void OnOnePlayerLevel5Clicked();
    void OnOnePlayerLevel6Clicked();
    void StartGame();

    // ---- Character customisation and camera glides (HomeCharacter.cpp) ----
    void OnCharacterClicked();
    void OnCharacterMenuBackClicked();

    // ---- Settings, about, links and games service (HomeSettings.cpp) ----
    void OnSettingsClicked();
    void ShowResetProgressDialog();
    void OnAboutClicked();
    void OnBuyClicked();
    void OnReviewClicked();
    void OnDiscordClicked();
    void OnFacebookClicked();
    void OnInstagreamClicked();
    void OnTwitchClicked();
    void OnYouTubeClicked();
    void OnSocialClicked();

    engine::Ref<engine::Text> loadingText;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Action = std::function<void()>;

    // The scene buttons' messages and the public operations they run, each concern's source
    // listing its own; OnMessage looks through all four.
    static std::span<const MessageBinding<Home>> PanelMessages();      // Home.cpp
    static std::span<const MessageBinding<Home>> PlayMenuMessages();   // HomePlayMenus.cpp
    static std::span<const MessageBinding<Home>> CharacterMessages();  // HomeCharacter.cpp
    static std::span<const MessageBinding<Home>> SettingsMessages();   // HomeSettings.cpp

    // ---- Start-up, panels and navigation (Home.cpp) ----
    // This build is the demo edition: the buy button and the subtitle show, the about title ends in " Demo".
    void ApplyDemoEdition();
    void ReportMissingReferences() const;
    void WireWidgets();
    void WirePlayGamesDialog();
    static void RegisterDeviceChangeLog();
    void OnNavigating(bool forceSelection);
    void Select(engine::GameObject* object);
    void ShowTitlePanel();
    void HideTitlePanel();
    void ShowMenuPanel();
    void HideMenuPanel();
    void ShowPlayPanel();
    void HidePlayPanel();
    void ShowAboutPanel();
    void HideAboutPanel();
    void HideSettingsPanel();
    void MoveAppToBackground();
    bool HideTopDialog();
    void RunWithDelay(Action action, float delay);
    // Takes the one transition slot: `action` runs after `delay` seconds of game time, and
    // until then the controller's buttons and back action do nothing.
    void StartTransition(Action action, float delay);
    engine::Routine ExecuteAfterDelay(float delay);
    // A transition waits or a level loads: presses are not taken.
    bool Busy() const { return TransitionPending() || _launching; }

    // ---- Play menus and level launch (HomePlayMenus.cpp) ----
    void ShowOnePlayerPanel();
    void HideOnePlayerPanel();
    void ShowTwoPlayersPanel();
    void HideTwoPlayersPanel();
    void LaunchLevel(const std::string& sceneName);
    engine::Routine LoadLevelAsync(std::string sceneName);

    // ---- Character customisation and camera glides (HomeCharacter.cpp) ----
    void ShowCharacterPanel();
    void HideCharacterPanel();
    // Shows the stored look on the athlete model (before the first frame and after each edit).
    void RefreshModel();
    void OnCharacterSkinKnobClolorUpdate(float value);
    void OnCharacterSkinChanged(float value);
    void OnCharacterThemeKnobClolorUpdate(float value);
    void OnCharacterThemeChanged(float value);
    void OnFaceCarouselChanged(int value);
    void OnArmsCarouselChanged(int value);
    void OnTorsoCarouselChanged(int value);
    void OnShoesCarouselChanged(int value);
    void ChangeLookColour(float value, float (PlayerTexture::*stored)() const, void (PlayerTexture::*store)(float),
                          void (Home::*colourKnob)(float));
    // A carousel's new index stored and shown, and the camera on the part it dresses.
    void ChangeLookPart(void (PlayerTexture::*store)(int), int index, void (Home::*view)());
    void MoveCameraToDefault();
    void MoveCameraToPlayer();
    void MoveCameraToPlayerHead();
    void MoveCameraToPlayerTorso();
    void MoveCameraToPlayerShoes();
    // One of the views of the athlete, for the screen's orientation and shape.
    engine::Vector3 AthleteView(engine::Vector3 landscape, engine::Vector3 other) const;
    void MoveCameraTo(engine::Vector3 targetPosition, float duration);
    engine::Routine MoveToPosition(engine::Vector3 targetPosition, float duration);
    engine::Routine MoveHomeMenuToPosition(engine::Vector3 startPos, engine::Vector3 targetPos, float duration);
    static engine::Routine Glide(engine::Ref<engine::GameObject> target, engine::Vector3 from, engine::Vector3 to, float duration);
    // One tracked menu glide: a new one takes over from where the menu stands.
    void MoveHomeMenuTo(engine::Vector3 targetPos);
    void PlaceHomeMenu(engine::Vector3 position);
    // Where the menu stands beside the athlete while the character panel shows.
    engine::Vector3 CharacterMenuPosition(bool portrait) const;
    void SetHomeMenuImageAlpha(float alpha);
    void HandleOrientationChange(engine::ScreenOrientation newOrientation);

    // ---- Settings, about, links and games service (HomeSettings.cpp) ----
    void ShowSettingsPanel();
    void OnSettingsSoundChanged(float value);
    void OnSettingsHapticsChanged(bool value);
    void OnSettingsResetProgressClicked();
    void OnResetProgressDialogHide();
    void ProcessGooglePlayGamesAuthentication(engine::SignInStatus status);
    void OnPlayGamesDialogShow();
    void OnPlayGamesDialogHide();
    void OnPlayGamesDialogAchievementsButtonClicked();
    void OnPlayGamesDialogLeaderboardsButtonClicked();
    void OnPlayGamesDialogCancelButtonClicked();

    // ---- Fields: start-up, panels and navigation ----
    std::unique_ptr<InputActions> _inputActions;
    bool _selectionHidden = true;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::CanvasGroup> _titleButtons;
    engine::Ref<engine::CanvasGroup> _titlePanel;
    engine::Ref<engine::CanvasGroup> _homeMenu;
    engine::Ref<engine::CanvasGroup> _settingsPanel;
    engine::Ref<engine::CanvasGroup> _characterPanel;
    engine::Ref<engine::CanvasGroup> _aboutPanel;
    engine::Ref<engine::CanvasGroup> _socialPanel;
    engine::Ref<engine::Text> _versionText;
    engine::Ref<engine::GameObject> _cameraTransform;  // its transform is the camera position
    engine::Ref<engine::GameObject> _playerModel;
    engine::Ref<engine::GameObject> _subtitle;
    engine::Ref<engine::Text> _aboutTitle;
    engine::Ref<UIDialog> _playGamesDialog;
    engine::Ref<UISteam> _steamUI;
    engine::Ref<UIDialog> _resetProgressDialog;
    engine::Ref<engine::GameObject> _settingsButton;  // the home menu's first control
    engine::Ref<engine::GameObject> _generalButton;   // the store panel's first control
    Action _pendingTransition;  // the one delayed transition waiting to run
    engine::RoutineHandle _pendingTransitionRoutine;

    // ---- Fields: play menus ----
    std::vector<engine::Ref<engine::Button>> _onePlayerLevelButtons;
    std::vector<engine::Ref<engine::Text>> _onePlayerScoreLabels;
    std::vector<engine::Ref<engine::Button>> _twoPlayersLevelButtons;
    engine::Ref<engine::CanvasGroup> _playMenu;
    engine::Ref<engine::CanvasGroup> _onePlayerPanel;
    engine::Ref<engine::CanvasGroup> _twoPlayersPanel;
    engine::Ref<UIDialog> _onePlayerInfoDialog;
    engine::Ref<UIDialog> _twoPlayersInfoDialog;
    engine::Ref<UIDialog> _demoInfoDialog;
    bool _launching = false;  // a level is loading; the menus take no more presses

    // ---- Fields: character customisation and camera glides ----
    engine::RoutineHandle _cameraMoveCoroutine;
    engine::RoutineHandle _homeMenuMoveCoroutine;
    engine::Vector3 _homeMenuPosition;
    bool _homeMenuOffCentre = false;  // slid beside the athlete, or gliding
    engine::Ref<UISlider> _skinSlider;
    engine::Ref<UISlider> _themeSlider;
    engine::Ref<UICarousel> _faceCarousel;
    engine::Ref<UICarousel> _armsCarousel;
    engine::Ref<UICarousel> _torsoCarousel;
    engine::Ref<UICarousel> _shoesCarousel;

    // ---- Fields: settings and games service ----
    engine::Ref<UISlider> _soundSlider;
    engine::Ref<Checkbox> _hapticsCheckbox;
    bool _manualSignInTried = false;  // one manual sign-in follows a failed automatic one
    engine::Ref<engine::CanvasGroup> _panelUnderPlayGamesDialog;  // restored when the dialog hides
};

}  // namespace game
