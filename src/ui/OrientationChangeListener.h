#pragma once

#include "platform/app/Screen.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"

namespace game {

// The one listener, kept across scene loads, that checks after each frame's updates whether the
// safe area, the orientation or the screen size changed. A change of safe area or orientation
// sends "ApplySafeArea" to the active objects tagged "SafeArea" (see ISafeAreaAdjuster); then an
// orientation change raises OnOrientationChanged, then a size change OnScreenSizeChanged. It
// compares against what it saw before its first frame, so it raises nothing in that frame.
class OrientationChangeListener final : public engine::Component {
public:
    // The registered listener, or a new "OrientationChangeListener" object carrying one.
    static OrientationChangeListener* Instance();

    engine::Event<engine::ScreenOrientation> OnOrientationChanged;
    engine::Event<int, int> OnScreenSizeChanged;  // new width and height, pixels

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    static void ApplySafeAreaToTaggedObjects();

    static engine::Ref<OrientationChangeListener> _instance;
    engine::ScreenOrientation _orientation = engine::ScreenOrientation::Unknown;
    engine::Rect _safeArea;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace game
