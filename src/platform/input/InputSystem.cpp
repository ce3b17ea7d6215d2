/*
 * Keeps the connected devices and carries queued values into their state, then into the action
 * maps that monitor the changed controls. Update sets the order: deltas return to zero, the source
 * adds its pending changes, initial checks run, and the queue is applied event by event through
 * Apply. Handlers may call back in at several of these points, so _processing counts the nested
 * passes, and device changes asked for meanwhile wait until it is back at zero. The scratch
 * vectors are members shared by these passes.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Engine.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputSource.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/SdlInputSource.h"
#include "platform/input/Touchscreen.h"

#include <algorithm>

namespace engine {

namespace {
InputSystem* current = nullptr;
}

InputSystem::InputSystem(Engine& engine) {
    // Set before the source exists, so Instance() already answers while the source adds its first
    // devices.
    current = this;
    if (!engine.Options().headless) _source = std::make_unique<SdlInputSource>(*this);
}

InputSystem::~InputSystem() {
    // The source holds a reference to this system, so it goes first, while the members are still
    // alive.
    _source.reset();
    for (InputActionMap* map : std::vector<InputActionMap*>(_maps)) map->SystemGone();
    _maps.clear();
    // A system created later may have taken over the pointer; then it is left alone.
    if (current == this) current = nullptr;
}

InputSystem* InputSystem::Instance() { return current; }

// After the platform event pump (0), before anything that reads input.
ENGINE_REGISTER_SUBSYSTEM(InputSystem, 10);

void InputSystem::Add(std::unique_ptr<InputDevice> device) {
    // During a pass the device is only parked: it has no id from here and is not listed until
    // ApplyDeferredDeviceChanges adds it.
    if (_processing) {
        _deferredAdditions.push_back(std::move(device));
        return;
    }
    InputDevice& d = *device;
    d._id = _nextDeviceId++;
    d._added = true;
    d._lastUse = ++_useCounter;
    _owned.push_back(std::move(device));
    _devices.push_back(&d);
    ResolveAttachedMaps();
    OnDeviceChange.Invoke(d, InputDeviceChange::Added);
}

void InputSystem::RemoveDevice(InputDevice& device) {
    if (!device._added) return;
    if (_processing) {
        if (std::find(_deferredRemovals.begin(), _deferredRemovals.end(), &device) == _deferredRemovals.end())
            _deferredRemovals.push_back(&device);
        return;
    }
    RemoveNow(device);
}

void InputSystem::RemoveNow(InputDevice& device) {
    // Release whatever the device holds so that its actions end, then let it go.
    _releases.clear();
    // Only slots that are not zero need a write; a device at rest gives an empty range, which
    // changes no control.
    for (size_t slot = 0; slot < device._state.size(); ++slot)
        if (device._state[slot] != 0) _releases.push_back({static_cast<int>(slot), 0});
    // Must run while _added is still true, because Apply ignores a device that is not added.
    Apply(device, _releases.data(), _releases.data() + _releases.size());
    device._added = false;
    std::erase(_devices, &device);
    // Drops what is still waiting in _queue. Events already swapped into _processingQueue stay
    // there and are skipped by Apply's _added check.
    std::erase_if(_queue, [&](const InputEvent& e) { return &e.Device() == &device; });
    ResolveAttachedMaps();
    OnDeviceChange.Invoke(device, InputDeviceChange::Removed);
}

void InputSystem::DeviceConfigurationChanged(InputDevice& device) {
    if (!device._added) return;
    if (_processing) {
        _resolveAfterProcessing = true;
    } else {
        ResolveAttachedMaps();
    }
    OnDeviceChange.Invoke(device, InputDeviceChange::ConfigurationChanged);
}

void InputSystem::ResolveAttachedMaps() {
    // Iterates over a copy, so a map that attaches or detaches during Resolve does not invalidate
    // the loop.
    for (InputActionMap* map : std::vector<InputActionMap*>(_maps)) map->Resolve();
}

void InputSystem::QueueEvent(const InputEvent& event) { _queue.push_back(event); }
// The event is built for the control's own device, so the device check passes; a control of the
// wrong kind still throws before anything is queued.
void InputSystem::QueueValue(InputControl& control, float value) { QueueEvent(InputEvent(control.Device()).Set(control, value)); }
void InputSystem::QueueValue(InputControl& control, Vector2 value) { QueueEvent(InputEvent(control.Device()).Set(control, value)); }

void InputSystem::Update() {
    ++_updateCount;
    ResetDeltas();
    if (_source) _source->BeforeUpdate();

    // Goes by index because a check may request another one, which then runs in this same loop.
    // Detach leaves null entries, hence the test.
    for (size_t i = 0; i < _initialChecks.size(); ++i)
        if (InputActionMap* map = _initialChecks[i]) map->RunInitialStateChecks();
    _initialChecks.clear();

    // Changes queued by handlers during this update wait for the next one.
    _processingQueue.swap(_queue);
    for (const InputEvent& e : _processingQueue) Apply(e.Device(), e._writes.data(), e._writes.data() + e._count);
    _processingQueue.clear();
}

void InputSystem::ResetDeltas() {
    // Devices that handlers add or remove meanwhile wait until every device is reset.
    ++_processing;
    // The raised count also protects _devices and _releases here: RemoveNow, which changes both,
    // cannot run from a handler until the loop is done.
    for (InputDevice* device : _devices) {
        _releases.clear();
        for (InputControl* delta : device->_deltas)
            for (int slot : delta->_slots)
                if (slot >= 0 && device->_state[static_cast<size_t>(slot)] != 0) _releases.push_back({slot, 0});
        if (!_releases.empty()) Apply(*device, _releases.data(), _releases.data() + _releases.size());
    }
    if (!--_processing) ApplyDeferredDeviceChanges();
}

void InputSystem::Apply(InputDevice& device, const InputEvent::Write* begin, const InputEvent::Write* end) {
    if (!device._added) return;
    ++_eventCount;
    ++_processing;
    // All writes land before any control is evaluated, so a stick sees both new axes at once and
    // never a mix of old and new.
    for (const InputEvent::Write* w = begin; w != end; ++w) device._state[static_cast<size_t>(w->slot)] = w->value;

    _changed.clear();
    for (const InputEvent::Write* w = begin; w != end; ++w) {
        for (InputControl* c : device._dependents[static_cast<size_t>(w->slot)]) {
            // A control that depends on several written slots is evaluated once per event; the
            // event number marks it as done.
            if (c->_touchedEvent == _eventCount) continue;
            c->_touchedEvent = _eventCount;
            const Vector2 value = c->Evaluate(device._state);
            if (value == c->_value) continue;
            // IsPressed is read on both sides of the assignment to find the edge, which is stamped
            // with the update number.
            const bool was = c->IsPressed();
            c->_value = value;
            const bool now = c->IsPressed();
            if (now && !was) c->_pressedUpdate = _updateCount;
            if (was && !now) c->_releasedUpdate = _updateCount;
            _changed.push_back(c);
        }
    }
    if (!_changed.empty()) {
        device._lastUse = ++_useCounter;
        // Comes before the monitors are told, so handlers already read the new KeysNavigate.
        NoteNavigatingDevice(device);
        _touchedMaps.clear();
        for (InputControl* c : _changed)
            for (const InputControl::Monitor& m : c->_monitors) m.map->ControlChanged(m.source, *c, _eventCount);
        // ControlChanged has run for every changed control before the first map processes. The
        // index loop allows the list to grow, and entries to become null, while handlers run.
        for (size_t i = 0; i < _touchedMaps.size(); ++i)
            if (InputActionMap* map = _touchedMaps[i]) map->ProcessChanges();
        if (auto* screen = dynamic_cast<Touchscreen*>(&device)) RaiseFingerEvents(*screen);
    }
    --_processing;
    if (!_processing) ApplyDeferredDeviceChanges();
}

void InputSystem::NoteNavigatingDevice(InputDevice& device) {
    auto* keyboard = dynamic_cast<Keyboard*>(&device);
    const bool pointer = dynamic_cast<Mouse*>(&device) || dynamic_cast<Touchscreen*>(&device);
    if (!keyboard && !pointer) return;
    for (const InputControl* c : _changed) {
        // Counts only buttons pressed in this update and still down, so a release or a mouse
        // movement does not switch the mode.
        if (c->Type() != ControlType::Button || c->_pressedUpdate != _updateCount || !c->IsPressed()) continue;
        if (pointer) _keysNavigate = false;
        else if (keyboard->IsNavigationKey(*c)) _keysNavigate = true;
    }
}

void InputSystem::RaiseFingerEvents(Touchscreen& screen) {
    for (int i = 0; i < Touchscreen::MaxTouches; ++i) {
        Finger& finger = screen.FingerAt(i);
        const bool active = finger.IsActive();
        const Vector2 position = finger.ScreenPosition();
        Event<Finger&>* report = nullptr;
        if (active && !finger._wasActive) report = &OnFingerDown;
        else if (!active && finger._wasActive) report = &OnFingerUp;
        else if (active && position != finger._lastPosition) report = &OnFingerMove;
        // Stored even while reports are off and before the handler runs. A finger already down
        // when reports are switched on thus gives moves and an up, but no late down.
        finger._wasActive = active;
        finger._lastPosition = position;
        if (report && FingerEventsEnabled()) report->Invoke(finger);
    }
}

void InputSystem::ApplyDeferredDeviceChanges() {
    if (_resolveAfterProcessing) {
        _resolveAfterProcessing = false;
        ResolveAttachedMaps();
    }
    // The lists are moved out first, because adding or removing a device raises events whose
    // handlers may defer further changes.
    auto additions = std::move(_deferredAdditions);
    auto removals = std::move(_deferredRemovals);
    _deferredAdditions.clear();
    _deferredRemovals.clear();
    for (auto& device : additions) Add(std::move(device));
    for (InputDevice* device : removals) RemoveDevice(*device);
}

void InputSystem::Attach(InputActionMap& map) {
    if (std::find(_maps.begin(), _maps.end(), &map) == _maps.end()) _maps.push_back(&map);
}

void InputSystem::Detach(InputActionMap& map) {
    std::erase(_maps, &map);
    // Entries become null instead of being erased, so the index loops in Apply and Update keep
    // their place when a handler detaches a map.
    std::replace(_touchedMaps.begin(), _touchedMaps.end(), &map, static_cast<InputActionMap*>(nullptr));
    std::replace(_initialChecks.begin(), _initialChecks.end(), &map, static_cast<InputActionMap*>(nullptr));
}

void InputSystem::RequestInitialStateCheck(InputActionMap& map) {
    if (std::find(_initialChecks.begin(), _initialChecks.end(), &map) == _initialChecks.end()) _initialChecks.push_back(&map);
}

void InputSystem::Touch(InputActionMap& map) {
    if (std::find(_touchedMaps.begin(), _touchedMaps.end(), &map) == _touchedMaps.end()) _touchedMaps.push_back(&map);
}

}  // namespace engine
