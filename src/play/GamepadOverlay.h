#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "services/ServiceInstance.h"
#include "ui/ISafeAreaAdjuster.h"

namespace engine {
class CanvasGroup;
class Finger;
class RectTransform;
}  // namespace engine

namespace game {

class LongpressTimer;

// The level's touch controls on a screen-space canvas: an action area, a thumbstick (a base
// with a knob that follows the finger) and the rest of the screen, where two free fingers pinch
// to zoom. Each control belongs to one finger from its touch-down to its lift. Stick values are
// in half-sizes of the base: its edges lie at -1 and 1 when its pivot is at its centre.
//
// One overlay registers itself from its scene and survives later scene loads; an overlay that
// comes while one exists destroys itself. It fits itself to the safe area before its first frame,
// on "ApplySafeArea" and when enabled. While disabled it gets no finger events, so disabling it
// lets go of every control it holds (Ended is raised for the action and the stick).
//
// The stick and the action area are drawn only while a touchscreen is connected: from the start
// on a touch machine, elsewhere from the first touch (the platform adds the screen then).
// The level's controller activates the overlay's object and deactivates it when it goes.
class GamepadOverlay final : public engine::Component, public ISafeAreaAdjuster {
public:
    static constexpr float LongPressDuration = 1.0f;  // game-clock seconds on the stick
    static constexpr float TapInterval = 0.5f;        // between two stick releases
    static constexpr float LongPressTolerance = 0.1f; // half-sizes from the touch-down point

    // The registered overlay, or null; never made on demand.
    static GamepadOverlay* Instance() { return _instance.Get(); }

    engine::Ref<engine::RectTransform> thumbstickInnerRectTransform;  // the knob
    engine::Event<> OnActionBegan;
    engine::Event<> OnActionEnded;
    engine::Event<> OnThumbstickBegan;
    engine::Event<engine::Vector2> OnThumbstickMoved;  // offset from the touch-down point, unclamped
    engine::Event<> OnThumbstickEnded;
    engine::Event<> OnThumbstickLongPress;
    engine::Event<> OnThumbstickTap;                   // a release within TapInterval of the previous one
    engine::Event<float> OnPinchZoom;                  // negative when the fingers spread
    engine::Ref<engine::RectTransform> actionRectTransform;
    engine::Ref<engine::RectTransform> thumbstickRectTransform;  // the base
    engine::Vector2 thumbstickRectTransformStartPosition;        // the base's rest, world space

    Kind AdjusterKind() const override { return Kind::GamepadOverlay; }
    void ApplySafeArea() override;
    // The touch controls stay on screen alongside gamepads.
    void SetVisible(bool visible);

    bool OnMessage(std::string_view message) override;
    void Describe(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void HandleFingerDown(engine::Finger& finger);
    void HandleFingerMove(engine::Finger& finger);
    void HandleFingerUp(engine::Finger& finger);
    void OnTwoFingersMoved();

    // A screen point in the base's local space, in half-sizes.
    engine::Vector2 ToThumbstickValue(engine::Vector2 screenPoint) const;
    // Knob centred, base back at its rest position.
    void CentreThumbstick();
    void ReleaseThumbstick();
    void ReleaseAll();
    void DrawTouchControls();

    static ServiceInstance<GamepadOverlay> _instance;

    engine::Finger* _actionFinger = nullptr;
    engine::Finger* _gamepadFinger = nullptr;
    engine::Finger* _screenFinger1 = nullptr;
    engine::Finger* _screenFinger2 = nullptr;
    engine::Vector2 _thumbstickStartValue;
    engine::Vector2 _thumbstickValue;
    engine::Vector2 _thumbstickHalfSize;
    float _dpiRatio = 0;
    engine::Vector2 _screenFinger1LastPosition;
    engine::Vector2 _screenFinger2LastPosition;
    float _lastTapTime = 0;
    engine::Ref<LongpressTimer> _longPressTimer;
    float _scaleFactor = 1;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _offsetMin;
    engine::Vector2 _offsetMax;
    engine::Ref<engine::CanvasGroup> _canvasGroup;  // fades the stick and the action area
    bool _fingersSubscribed = false;
};

}  // namespace game
