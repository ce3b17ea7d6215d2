/*
 * Polls the screen in LateUpdate and turns differences from the stored values into messages and
 * events. Instance, Awake and OnEnable share the static reference that decides which listener does
 * this work, and Start stores the first values to compare with. Tagged objects get their message
 * before the events are raised, so event handlers run after the safe area has been applied.
 */
#include "ui/OrientationChangeListener.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "ui/ISafeAreaAdjuster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OrientationChangeListener);

engine::Ref<OrientationChangeListener> OrientationChangeListener::_instance;

OrientationChangeListener* OrientationChangeListener::Instance() {
    // The new component enters itself in `_instance` when it wakes, so nothing is assigned here.
    if (!_instance) engine::GameObject::Create("OrientationChangeListener")->AddComponent<OrientationChangeListener>();
    return _instance.Get();
}

void OrientationChangeListener::Awake() {
    if (_instance && _instance.Get() != this) {
        // A duplicate takes its whole object with it, including other components there.
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void OrientationChangeListener::OnEnable() {
    // Fills the reference again when the registered listener is gone by the time this one is
    // enabled.
    if (!_instance) _instance = this;
}

void OrientationChangeListener::Start() {
    _orientation = engine::Screen::Orientation();
    _safeArea = engine::Screen::SafeArea();
    _screenWidth = engine::Screen::Width();
    _screenHeight = engine::Screen::Height();
}

void OrientationChangeListener::LateUpdate() {
    if (_instance.Get() != this) return;  // a second listener, going with its object
    const engine::ScreenOrientation orientation = engine::Screen::Orientation();
    const engine::Rect safeArea = engine::Screen::SafeArea();
    // `_orientation` still holds the old value here and is updated only in the next block, so one
    // turn of the screen passes both checks.
    if (safeArea != _safeArea || orientation != _orientation) {
        _safeArea = safeArea;
        ApplySafeAreaToTaggedObjects();
    }
    if (orientation != _orientation) {
        _orientation = orientation;
        OnOrientationChanged.Invoke(orientation);
    }
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    if (width != _screenWidth || height != _screenHeight) {
        _screenWidth = width;
        _screenHeight = height;
        OnScreenSizeChanged.Invoke(width, height);
    }
}

void OrientationChangeListener::ApplySafeAreaToTaggedObjects() {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("SafeArea")) {
        // The first adjuster by kind decides for the whole object.
        const ISafeAreaAdjuster* first = nullptr;
        const engine::Component* firstComponent = nullptr;
        for (auto& c : object->Components()) {
            const auto* adjuster = dynamic_cast<const ISafeAreaAdjuster*>(c.get());
            // A lower enumerator wins whatever the component order: a MoveToSafeArea found after a
            // MenuSafeArea replaces it. Between two of the same kind the earlier one stays.
            if (adjuster && (!first || adjuster->AdjusterKind() < first->AdjusterKind())) {
                first = adjuster;
                firstComponent = c.get();
            }
        }
        // When the deciding adjuster is disabled the object gets no message, even if an adjuster
        // of a later kind is enabled.
        if (firstComponent && firstComponent->IsActiveAndEnabled()) engine::SendMessage(object, "ApplySafeArea");
    }
}

}  // namespace game
