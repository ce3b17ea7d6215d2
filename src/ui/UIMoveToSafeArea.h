#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/ISafeAreaAdjuster.h"
#include "ui/OrientationPaddingMin.h"

#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

// Moves one element away from the screen edges it is bound to (Top before Bottom, Left before
// Right) in the orientations it is enabled for, from its anchored position before the first
// frame; with AddOffset... it keeps that position on that side on top of the inset, 4 units
// nearer the edge where the side has a cut-out. In other orientations `OrientationPaddingMins`
// may give it a place; on the top side the padding's y is the highest it may stand.
class UIMoveToSafeArea final : public engine::Component, public ISafeAreaAdjuster {
public:
    bool Top = false, Bottom = false, Left = false, Right = false;
    bool AddOffsetTop = false, AddOffsetBottom = false, AddOffsetLeft = false, AddOffsetRight = false;
    bool LandscapeLeft = false, LandscapeRight = false, Portrait = false, PortraitUpsideDown = false;
    std::vector<OrientationPaddingMin> OrientationPaddingMins;

    Kind AdjusterKind() const override { return Kind::MoveToSafeArea; }
    void ApplySafeArea() override;

    bool OnMessage(std::string_view message) override;
    void Describe(engine::Fields& f) override;

protected:
    void Start() override;

private:
    bool MovesIn(engine::ScreenOrientation orientation) const;
    // The padding of the last entry for the orientation; (0, 0) when none matches.
    engine::Vector2 GetMinimumPaddingForOrientation(engine::ScreenOrientation orientation) const;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _initialAnchoredPosition;
    float _scaleFactor = 1;
};

}  // namespace game
