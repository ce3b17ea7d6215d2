#pragma once

#include "platform/l10n/Localization.h"

#include <string>

namespace game {

// The entry `key` of the game's string table "Strings", looked up afresh each time.
inline std::string StringsEntry(const std::string& key) { return engine::Localization::Get("Strings", key); }

}  // namespace game
