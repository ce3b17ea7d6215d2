#include "platform/android/AndroidBridge.h"

#include "platform/android/DesktopAndroidBridge.h"
#include "platform/core/Engine.h"
#include "platform/core/Subsystem.h"

namespace engine {

namespace {
// Keeps the engine's bridge, so each engine (each test world) starts with the desktop one.
class AndroidBridgeHost final : public Subsystem {
public:
    explicit AndroidBridgeHost(Engine&) : bridge(std::make_unique<DesktopAndroidBridge>()) {}
    std::unique_ptr<AndroidBridge> bridge;
};
ENGINE_REGISTER_SUBSYSTEM(AndroidBridgeHost, 6);

AndroidBridgeHost& Host() { return *Engine::Current().Get<AndroidBridgeHost>(); }
}  // namespace

AndroidBridge& AndroidBridge::Current() { return *Host().bridge; }

void AndroidBridge::Replace(std::unique_ptr<AndroidBridge> bridge) { Host().bridge = std::move(bridge); }

}  // namespace engine
