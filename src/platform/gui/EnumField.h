#pragma once

#include "platform/core/Fields.h"

#include <string>
#include <utility>

namespace engine {

// Reads an enumeration a scene file names by text ("ScaleWithScreenSize"); an unknown name
// fails the load and lists the known ones.
template <class E, size_t N>
void ReadEnumByName(const nlohmann::json& j, E& value, Fields& f, const std::pair<const char*, E> (&names)[N]) {
    std::string known;
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        for (auto& [name, e] : names) {
            if (text == name) {
                value = e;
                return;
            }
        }
    }
    for (auto& [name, e] : names) known += std::string(known.empty() ? "" : ", ") + name;
    f.Fail("expected one of " + known);
}

}  // namespace engine
