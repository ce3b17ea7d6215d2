#pragma once

namespace game {

// A component that fits its interface element to the screen's safe area and orientation when its
// object gets the message "ApplySafeArea" (and once before its first frame). The orientation
// listener sends that message to an object tagged "SafeArea" only while the object's first
// adjuster, taking the kinds in the order below, is active and enabled: keep one per object.
class ISafeAreaAdjuster {
public:
    enum class Kind { MoveToSafeArea, MenuSafeArea, GamepadOverlay, TutorialMessageBox };

    virtual ~ISafeAreaAdjuster() = default;
    virtual Kind AdjusterKind() const = 0;
    virtual void ApplySafeArea() = 0;
};

}  // namespace game
