#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/SceneChanges.h"

#include <vector>

namespace engine {

class RectTransform;

// Lays its active children out side by side, left to right, inside its padding, each as tall as
// the room between the top and bottom padding. A child is as wide as its LayoutElement asks (its
// present width without one); room left over is shared by flexible width.
class HorizontalLayoutGroup final : public Component {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SceneChanges::Set(_spacing, spacing); }

    // Layout side: places the children in this object's rectangle.
    void Arrange(const engine::Rect& rect);

    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Child {
        RectTransform* rect;
        float width, flexible;
    };

    float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    float _spacing = 0;
    std::vector<Child> _children;  // Arrange's, kept for its capacity
};

}  // namespace engine
