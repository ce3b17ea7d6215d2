#pragma once

#include "platform/core/Component.h"

namespace game {

// Marks the store panel's statistics tab; the tab's labels are the scene's.
class GameStats final : public engine::Component {};

}  // namespace game
