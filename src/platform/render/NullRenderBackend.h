/*
 * Stands in when there is no window; HasWindow returning false makes RenderSystem skip building
 * the frame at all.
 */
#pragma once

#include "platform/render/RenderBackend.h"
#include "platform/render/Texture.h"

namespace engine {

// Headless: frames go nowhere.
class NullRenderBackend final : public RenderBackend {
public:
    bool HasWindow() const override { return false; }
    void DrawFrame(const FrameDescription&) override {}
    std::unique_ptr<Texture> ReadFrame() override { return nullptr; }
};

}  // namespace engine
