#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/ISafeAreaAdjuster.h"

#include <string_view>

namespace engine {
class RectTransform;
}

namespace game {

// Fits the tutorial's text box to the screen. In portrait it sits 3 units below the top margin
// element, no wider than the canvas; in other orientations it is centred between the left and
// right margin elements (the side panels), no wider than the room between them. Never wider
// than at its creation. Expects the box anchored and pivoted at the bottom centre of the canvas;
// its object is tagged "SafeArea" so it follows orientation changes.
class TutorialMessageBox final : public engine::Component, public ISafeAreaAdjuster {
public:
    static constexpr float TopGap = 3;

    Kind AdjusterKind() const override { return Kind::TutorialMessageBox; }
    void ApplySafeArea() override;

    bool OnMessage(std::string_view message) override;
    void Describe(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void FitBelowTopMargin(float canvasWidth, float canvasHeight);
    void FitBetweenSideMargins(float canvasWidth);

    engine::Ref<engine::RectTransform> _leftMarginRectTransform;
    engine::Ref<engine::RectTransform> _rightMarginRectTransform;
    engine::Ref<engine::RectTransform> _topMarginRectTransform;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _initWidth = 0;
};

}  // namespace game
