#pragma once

#include "platform/anim/AnimatorChannel.h"

#include <string>
#include <vector>

namespace engine {

// Every (object path, channel) pair that any clip of one controller keys, each with
// a fixed index; poses are arrays in this order.
class AnimatorChannelTable {
public:
    struct Entry {
        std::string path;  // below the animator's object; "" or "." is the object itself
        AnimatorChannel channel;
    };

    // The index of the pair, added when new.
    int Intern(const std::string& path, AnimatorChannel channel);
    const std::vector<Entry>& Entries() const { return _entries; }
    int Count() const { return static_cast<int>(_entries.size()); }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
