/*
 * Gives each path and channel pair its pose index by linear search, appending new pairs so that
 * indices already handed out stay valid.
 */
#include "platform/anim/AnimatorChannelTable.h"

namespace engine {

int AnimatorChannelTable::Intern(const std::string& path, AnimatorChannel channel) {
    const std::string key = path == "." ? std::string() : path;
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].path == key && _entries[i].channel == channel) return static_cast<int>(i);
    _entries.push_back({key, channel});
    return Count() - 1;
}

}  // namespace engine
