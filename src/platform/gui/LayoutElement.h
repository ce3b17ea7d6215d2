#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneChanges.h"

namespace engine {

// How wide a child of a HorizontalLayoutGroup wants to be: at least `MinWidth`, `PreferredWidth`
// when set (not negative), and a share of the room left over in proportion to `FlexibleWidth`.
class LayoutElement final : public Component {
public:
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float width) { SceneChanges::Set(_minWidth, width); }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { SceneChanges::Set(_preferredWidth, width); }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float weight) { SceneChanges::Set(_flexibleWidth, weight); }

    void Describe(Fields& f) override;

private:
    float _minWidth = 0;
    float _preferredWidth = -1;
    float _flexibleWidth = 0;
};

}  // namespace engine
