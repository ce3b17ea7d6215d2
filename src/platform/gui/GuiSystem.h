#pragma once

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;

// Runs the UI each frame: at the start of the frame (after input) it lays out every canvas and
// lets the current event system route pointer and navigation input; before drawing it lays
// them out again, so the picture shows this frame's changes. A layout is skipped when nothing
// it reads changed since a layout that itself changed nothing, as it would come out the same.
class GuiSystem final : public Subsystem {
public:
    explicit GuiSystem(Engine& engine);
    ~GuiSystem() override;

    void BeginFrame() override;
    void Draw() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Root canvases, lowest sorting order first (drawing order).
    const std::vector<Canvas*>& Canvases();

    void LayOut();
    // Lays out, then finds the topmost pointer target at a screen point across canvases.
    GameObject* Raycast(Vector2 screenPoint);

private:
    // What a layout reads besides the scene.
    struct ScreenState {
        int width = 0, height = 0;
        float dpi = 0;
        bool operator==(const ScreenState&) const = default;
    };

    std::vector<Canvas*> _canvases;  // in the order they were enabled
    std::vector<Canvas*> _sorted;
    std::vector<Canvas*> _layingOut;
    // The scene's change count and the screen after the last layout that changed nothing.
    std::optional<uint64_t> _settledAt;
    ScreenState _settledScreen;
};

}  // namespace engine
