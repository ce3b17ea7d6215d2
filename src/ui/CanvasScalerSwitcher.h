#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace game {

// Sets a canvas to keep a constant physical size (points, 100 dpi when the screen reports
// none) at its creation. Without `_canvasScaler` set, the scaler on its own object.
class CanvasScalerSwitcher final : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::CanvasScaler> _canvasScaler;
};

}  // namespace game
