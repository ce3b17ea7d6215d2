/*
 * Names the row's text and image references as fields for the engine; nothing here reads or
 * changes them.
 */
#include "home/UIAchievement.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace game {

void UIAchievement::Describe(engine::Fields& f) {
    f("achievementName", achievementName);
    f("achievementIcon", achievementIcon);
}
ENGINE_REGISTER_COMPONENT(UIAchievement);

}  // namespace game
