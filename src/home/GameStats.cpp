/*
 * Registers the otherwise empty statistics-tab component with the engine's component registry.
 */
#include "home/GameStats.h"

#include "platform/core/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameStats);

}  // namespace game
