#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One row of the store panel's achievements: the achievement's name and its icon.
class UIAchievement final : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::Ref<engine::Text> achievementName;
    engine::Ref<engine::Image> achievementIcon;
};

}  // namespace game
