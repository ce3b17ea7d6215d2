#pragma once

#include "platform/core/Event.h"
#include "platform/core/Subsystem.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputEvent.h"

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Finger;
class Touchscreen;
class InputActionMap;
class InputSource;

enum class InputDeviceChange { Added, Removed, ConfigurationChanged };

// The engine's input: the devices, their state, and the action maps listening to them.
// With a window, an SDL source feeds the keyboard, mouse, game controllers, touchscreens
// and joysticks; headless there are only the virtual devices that tests and scripted
// play add. Every state change, real or virtual, is queued and applied in the input
// update at the start of the next frame (after the platform events), where the enabled
// actions report it; device additions and removals take effect at once.
class InputSystem final : public Subsystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;

    // The running engine's input system, or null.
    static InputSystem* Instance();

    // Adds a device (a virtual one, or one the platform reported) and raises Added.
    template <class T, class... Args>
    T& AddDevice(Args&&... args) {
        auto device = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *device;
        Add(std::move(device));
        return added;
    }
    // Releases every control the device holds (actions see the release), raises Removed
    // and drops it from the connected list. The object itself lives on, marked not added.
    void RemoveDevice(InputDevice& device);
    // Raises ConfigurationChanged and re-resolves bindings (a keyboard layout change).
    void DeviceConfigurationChanged(InputDevice& device);
    // Connected devices in the order they were connected.
    const std::vector<InputDevice*>& Devices() const { return _devices; }
    // The connected device of that kind used or added last, or null.
    template <class T>
    T* Current() const {
        T* best = nullptr;
        for (InputDevice* d : _devices)
            if (auto* t = dynamic_cast<T*>(d); t && (!best || d->_lastUse > best->_lastUse)) best = t;
        return best;
    }
    // Whether `a` was added or changed a control after `b` did.
    static bool UsedAfter(const InputDevice& a, const InputDevice& b) { return a._lastUse > b._lastUse; }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (InputDevice* d : _devices)
            if (auto* t = dynamic_cast<T*>(d)) out.push_back(t);
        return out;
    }

    Event<InputDevice&, InputDeviceChange> OnDeviceChange;

    // Whether the player works menus from the keyboard, as with a gamepad: true from a press of
    // a navigation key (Keyboard::IsNavigationKey) until a mouse button or a touch goes down.
    // Updated before the actions report the press.
    bool KeysNavigate() const { return _keysNavigate; }

    // State changes, applied in the next input update.
    void QueueEvent(const InputEvent& event);
    void QueueValue(InputControl& control, float value);
    void QueueValue(InputControl& control, Vector2 value);

    // One input update: deltas (scroll) return to zero, actions enabled since the last
    // update check their controls' current state, then the queued changes apply in order.
    // The engine runs it at the start of every frame; benchmarks call it directly.
    void Update();
    // Counts input updates; "this frame" means the latest one.
    int UpdateCount() const { return _updateCount; }
    // True while actions report changes (their handlers are running).
    bool Reporting() const { return _processing > 0; }

    // Per-finger touch reports, raised while at least one user has switched them on.
    void EnableFingerEvents() { ++_fingerUsers; }
    void DisableFingerEvents() { _fingerUsers -= _fingerUsers > 0 ? 1 : 0; }
    bool FingerEventsEnabled() const { return _fingerUsers > 0; }
    Event<Finger&> OnFingerDown;
    Event<Finger&> OnFingerMove;
    Event<Finger&> OnFingerUp;

    void BeginFrame() override { Update(); }

private:
    friend class InputActionMap;

    void Add(std::unique_ptr<InputDevice> device);
    void RemoveNow(InputDevice& device);
    // Writes new state, finds the controls whose values changed and lets their listening
    // maps report; device changes asked for meanwhile wait until it is done.
    void Apply(InputDevice& device, const InputEvent::Write* begin, const InputEvent::Write* end);
    void ApplyDeferredDeviceChanges();
    void ResolveAttachedMaps();
    void RaiseFingerEvents(Touchscreen& screen);
    void ResetDeltas();
    void NoteNavigatingDevice(InputDevice& device);

    // Action maps with at least one enabled action.
    void Attach(InputActionMap& map);
    void Detach(InputActionMap& map);
    void RequestInitialStateCheck(InputActionMap& map);
    void Touch(InputActionMap& map);

    std::unique_ptr<InputSource> _source;
    std::vector<std::unique_ptr<InputDevice>> _owned;
    std::vector<InputDevice*> _devices;
    long _useCounter = 0;
    int _nextDeviceId = 1;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _processingQueue;
    std::vector<InputActionMap*> _maps;
    std::vector<InputActionMap*> _initialChecks;
    std::vector<InputActionMap*> _touchedMaps;
    std::vector<InputControl*> _changed;
    std::vector<InputEvent::Write> _releases;
    std::vector<InputDevice*> _deferredRemovals;
    std::vector<std::unique_ptr<InputDevice>> _deferredAdditions;
    bool _resolveAfterProcessing = false;
    int _processing = 0;
    int _updateCount = 0;
    int _eventCount = 0;
    int _fingerUsers = 0;
    bool _keysNavigate = false;
};

}  // namespace engine
