#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/ISafeAreaAdjuster.h"

#include <string_view>

namespace engine {
class RectTransform;
}

namespace game {

// Insets a menu panel by the safe area, the same on both sides of the affected axis and at
// least the scene's own inset: top and bottom in portrait, left and right in landscape. In
// portrait it switches off the objects below it tagged "UIHideInPortrait" and gives the layout
// elements tagged "UIRightPanel" flexible width 5; landscape brings the objects back and sets 2.
// Other orientations restore the scene's offsets.
class UIMenuSafeArea final : public engine::Component, public ISafeAreaAdjuster {
public:
    Kind AdjusterKind() const override { return Kind::MenuSafeArea; }
    void ApplySafeArea() override;

    bool OnMessage(std::string_view message) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    float _scaleFactor = 1;
    engine::Vector2 _offsetMin;
    engine::Vector2 _offsetMax;
};

}  // namespace game
