#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace engine {

// Lays its active children out side by side, left to right, inside its padding, each as tall as
// the room between the top and bottom padding. A child is as wide as its LayoutElement asks (its
// present width without one); room left over is shared by flexible width.
class HorizontalLayoutGroup final : public Component {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    // Layout side: places the children in this object's rectangle.
    void Arrange(const engine::Rect& rect);

    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    float _spacing = 0;
};

}  // namespace engine
