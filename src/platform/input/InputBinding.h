#pragma once

#include <string>
#include <vector>

namespace engine {

// One binding of an action map as stored: a control path, or a composite ("2DVector")
// whose parts follow it, each part named by its direction.
struct InputBinding {
    std::string name;    // the composite's name or the part's direction; empty otherwise
    std::string id;
    std::string path;    // a control path, or the composite's kind
    std::string interactions;
    std::string processors;
    std::string groups;  // control schemes, separated by ';'
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

// A control scheme: the binding group and the devices it needs.
struct InputControlScheme {
    struct Device {
        std::string devicePath;  // "<Keyboard>"
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

}  // namespace engine
