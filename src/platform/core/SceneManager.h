#pragma once

#include "platform/core/Event.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

// Scenes are assets/scenes/NAME.json; assets/scenes/scenes.json lists the build's scenes,
// the first of which the game opens on.
class SceneManager {
public:
    // Reads the file now; the scene replaces the current one at the end of this frame.
    // False (after a logged error naming the file) when the file cannot be read; a file
    // whose objects cannot be built is logged at the swap and the current scene stays.
    static bool LoadSceneAsync(const std::string& name);
    // Loads at once when called outside a frame (the first scene, tests); inside one, at
    // the frame's end. Throws SceneError when the file cannot be read.
    static void LoadScene(const std::string& name);

    static const std::string& ActiveSceneName();
    static const nlohmann::json& ActiveSceneSettings();
    static std::vector<std::string> BuildScenes();

    // Raised after the new scene's creation and enable callbacks.
    static Event<const std::string&>& SceneLoaded();

    // Engine side: swaps in a pending scene at the frame boundary.
    static void SwapPending();
    static void Reset();
};

}  // namespace engine
