/*
 * Turns control changes on input devices into Started, Performed and Canceled reports on the
 * actions of one map. AddAction and AddBinding build the lasting part, _paths, which Resolve
 * matches against the system's devices into a flat list of sources; monitors on the controls refer
 * to those sources by index. During an event ControlChanged notes which sources were touched, then
 * ProcessChanges rereads them and reports through Pass or Evaluate. Source indices hold only until
 * the next Unresolve. A report may run handlers that disable actions or cause a new resolution, so
 * state must be checked again after it.
 */
#include "platform/input/InputActionMap.h"

#include "platform/input/AsciiCase.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// With a press point of 0.5 this is 0.375. The gap keeps a trigger that hovers around 0.5 from
// performing and canceling over and over: 0.45 after a press still counts as held.
constexpr float ReleasePoint = InputControl::PressPoint * 0.75f;

// Scalars keep their value in x, and the sign is dropped so that an axis at -0.8 is as actuated as
// one at 0.8.
float MagnitudeOf(Vector2 value, ControlType type) {
    return type == ControlType::Vector2 ? value.Magnitude() : std::fabs(value.x);
}
}  // namespace

InputActionMap::InputActionMap(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}

InputActionMap::~InputActionMap() {
    // Monitors on the controls point back to this map, so they have to come off before it goes.
    // That needs the actions and sources, hence the work here, before the members are destroyed.
    if (!_system) return;
    Unresolve();
    _system->Detach(*this);
}

InputAction* InputActionMap::FindAction(std::string_view name, bool throwIfNotFound) const {
    for (InputAction* a : _actionList)
        if (EqualsIgnoreCase(a->Name(), name)) return a;
    if (throwIfNotFound)
        throw std::out_of_range("input action '" + std::string(name) + "' not found in map '" + _name + "'");
    return nullptr;
}

InputAction& InputActionMap::AddAction(std::string name, std::string id, InputActionType type,
                                       std::string expectedControlType, bool initialStateCheck) {
    if (name.empty()) throw std::invalid_argument("an action needs a name");
    // FindAction ignores case, so "Move" and "move" clash too.
    if (FindAction(name)) throw std::invalid_argument("action '" + name + "' appears twice");
    if (!_bindings.empty()) throw std::invalid_argument("action '" + name + "' comes after bindings");
    auto* action = new InputAction(*this, std::move(name), std::move(id), type, std::move(expectedControlType),
                                   initialStateCheck);
    _actions.emplace_back(action);
    // Binding paths and sources name their action by this position in _actionList, so the list
    // must not be reordered.
    action->_index = static_cast<int>(_actionList.size());
    _actionList.push_back(action);
    return *action;
}

void InputActionMap::AddBinding(InputBinding binding) {
    InputAction* action = FindAction(binding.action);
    if (!action) throw std::invalid_argument("binding names no action of this map ('" + binding.action + "')");
    if (!binding.interactions.empty() || !binding.processors.empty())
        throw std::invalid_argument("interactions and processors are not supported ('" + binding.interactions +
                                    binding.processors + "')");
    if (binding.isComposite && binding.isPartOfComposite)
        throw std::invalid_argument("a binding cannot be a composite and a part");

    if (binding.isPartOfComposite) {
        // Parts add nothing to _paths, so its last entry stays the open composite until another
        // binding follows. A part after a plain binding, or one that names another action, is
        // refused.
        if (_paths.empty() || !_paths.back().composite || _paths.back().action != action->_index)
            throw std::invalid_argument("composite part '" + binding.name + "' follows no composite of its action");
        static constexpr std::pair<const char*, Direction> directions[] = {
            {"up", Direction::Up}, {"down", Direction::Down}, {"left", Direction::Left}, {"right", Direction::Right}};
        const auto* d = std::find_if(std::begin(directions), std::end(directions),
                                     [&](const auto& p) { return EqualsIgnoreCase(p.first, binding.name); });
        if (d == std::end(directions))
            throw std::invalid_argument("a 2D vector part is up, down, left or right, not '" + binding.name + "'");
        _paths.back().composite->parts.emplace_back(ControlPath(binding.path), d->second);
    } else if (binding.isComposite) {
        if (!EqualsIgnoreCase(binding.path, "2DVector"))
            throw std::invalid_argument("unsupported composite '" + binding.path + "' (only 2DVector)");
        // The size before the push at the end is the index this binding will get. A composite with
        // four parts, stored first, takes _bindings 0 to 4 but a single _paths entry; a plain
        // binding after it is number 5 in _bindings and entry 1 in _paths.
        _paths.push_back({static_cast<int>(_bindings.size()), action->_index, nullptr, std::make_unique<Composite>()});
    } else {
        _paths.push_back({static_cast<int>(_bindings.size()), action->_index,
                          std::make_unique<ControlPath>(binding.path), nullptr});
    }
    action->_bindings.push_back(static_cast<int>(_bindings.size()));
    _bindings.push_back(std::move(binding));
}

void InputActionMap::Enable() {
    for (InputAction* a : _actionList) a->Enable();
}

void InputActionMap::Disable() {
    for (InputAction* a : _actionList) a->Disable();
}

std::vector<InputControl*> InputActionMap::ControlsOf(const InputAction& action) const {
    std::vector<InputControl*> out;
    auto add = [&](InputControl* c) {
        // Two bindings can match the same control, which is listed once.
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    if (_resolved) {
        for (int s : action._sources) {
            const Source& source = _sources[static_cast<size_t>(s)];
            if (source.control) add(source.control);
            // A plain source has an empty part range, so this loop adds controls for composites
            // only.
            for (int p = source.partsBegin; p < source.partsEnd; ++p) add(_parts[static_cast<size_t>(p)].control);
        }
        return out;
    }
    // Not listening: resolve against the connected devices now.
    if (const InputSystem* system = InputSystem::Instance()) {
        std::vector<InputControl*> found;
        for (const BindingPath& b : _paths) {
            if (b.action != action._index) continue;
            for (InputDevice* device : system->Devices()) {
                found.clear();
                if (b.path) b.path->Resolve(*device, found);
                if (b.composite)
                    for (const auto& part : b.composite->parts) part.first.Resolve(*device, found);
                for (InputControl* c : found) add(c);
            }
        }
    }
    return out;
}

// --- Listening -------------------------------------------------------------------------

void InputActionMap::ActionEnabled(InputAction& action) {
    ++_enabledCount;
    if (!_system) {
        _system = InputSystem::Instance();
        // Without a system the action still counts as enabled but listens to nothing; the next
        // ActionEnabled looks for one again.
        if (!_system) return;
        _system->Attach(*this);
    }
    if (!_resolved) {
        Resolve();
    } else {
        // The action had no monitors while it was off, so its stored values may be old. They are
        // brought up to date before it listens, or the next change would be compared with a stale
        // value.
        for (int s : action._sources) Refresh(_sources[static_cast<size_t>(s)]);
        ListenAll(action, true);
    }
    if (action._initialStateCheck) {
        action._initialCheckPending = true;
        _system->RequestInitialStateCheck(*this);
    }
}

// A map whose last action goes off stays resolved and attached (device changes still resolve it
// again), so that switching an action back on, as a slider does each time it is selected, costs
// no new resolution.
void InputActionMap::ActionDisabled(InputAction& action) {
    --_enabledCount;
    if (_system && _resolved) ListenAll(action, false);
}

// Needs _system. Unresolve comes first because it finds the monitors to remove through the
// actions' old source indices, which the loop below clears. A plain binding makes one source per
// matched control, a composite one source in all: a path that matches one control on each of two
// gamepads, followed by a composite, gives sources 0 and 1, then 2.
void InputActionMap::Resolve() {
    Unresolve();
    for (InputAction* a : _actionList) {
        a->_sources.clear();
        a->_driver = -1;
    }
    std::vector<InputControl*> found;
    for (const BindingPath& b : _paths) {
        InputAction& action = *_actionList[static_cast<size_t>(b.action)];
        if (b.composite) {
            Source source;
            source.action = b.action;
            // Matches from all devices go into one contiguous run of _parts, so keys on two
            // keyboards act together. With no match the run is empty and the source reads as zero.
            source.partsBegin = static_cast<int>(_parts.size());
            for (const auto& [path, direction] : b.composite->parts) {
                for (InputDevice* device : _system->Devices()) {
                    found.clear();
                    path.Resolve(*device, found);
                    for (InputControl* c : found) _parts.push_back({c, direction});
                }
            }
            source.partsEnd = static_cast<int>(_parts.size());
            source.type = ControlType::Vector2;
            action._sources.push_back(static_cast<int>(_sources.size()));
            _sources.push_back(source);
            continue;
        }
        for (InputDevice* device : _system->Devices()) {
            found.clear();
            b.path->Resolve(*device, found);
            for (InputControl* c : found) {
                action._sources.push_back(static_cast<int>(_sources.size()));
                Source source;
                source.action = b.action;
                source.control = c;
                _sources.push_back(source);
            }
        }
    }
    _resolved = true;
    // Takes the current values as the baseline and reports nothing. A control already held is
    // picked up by a later change or by an initial state check.
    for (Source& s : _sources) Refresh(s);
    for (InputAction* a : _actionList)
        if (a->Enabled()) ListenAll(*a, true);
}

// Monitors come off while _sources and _parts still tell which controls carry them. Emptying
// _dirty also tells a running ProcessChanges to stop. The actions keep their old indices, which
// mean nothing until Resolve has filled them again.
void InputActionMap::Unresolve() {
    if (!_resolved) return;
    for (InputAction* a : _actionList)
        if (a->Enabled()) ListenAll(*a, false);
    _sources.clear();
    _parts.clear();
    _dirty.clear();
    _resolved = false;
}

void InputActionMap::ListenAll(const InputAction& action, bool on) {
    for (int s : action._sources) Listen(s, on);
}

void InputActionMap::Listen(int source, bool on) {
    const Source& s = _sources[static_cast<size_t>(source)];
    auto listen = [&](InputControl& c) {
        if (on) {
            c._monitors.push_back({this, source});
            return;
        }
        // Adding does not look for an existing monitor and removing takes off just one, so on and
        // off calls must come in pairs. A control found twice within a composite has two equal
        // monitors, and the two removals clear both.
        auto it = std::find_if(c._monitors.begin(), c._monitors.end(),
                               [&](const InputControl::Monitor& m) { return m.map == this && m.source == source; });
        if (it != c._monitors.end()) c._monitors.erase(it);
    };
    if (s.control) listen(*s.control);
    for (int p = s.partsBegin; p < s.partsEnd; ++p) listen(*_parts[static_cast<size_t>(p)].control);
}

void InputActionMap::Refresh(Source& source) const {
    if (source.control) {
        source.value = source.control->ReadVector2();
        source.type = source.control->Type();
    } else {
        source.value = CompositeValue(source);
    }
}

// Pressed parts of the same direction count once, and opposites cancel. Up with right gives {1,
// 1}, scaled to about {0.71, 0.71} so that a diagonal is no longer than a straight push; up, down
// and right together give {1, 0}.
Vector2 InputActionMap::CompositeValue(const Source& source) const {
    bool up = false, down = false, left = false, right = false;
    for (int p = source.partsBegin; p < source.partsEnd; ++p) {
        const Part& part = _parts[static_cast<size_t>(p)];
        if (!part.control->IsPressed()) continue;
        switch (part.direction) {
            case Direction::Up: up = true; break;
            case Direction::Down: down = true; break;
            case Direction::Left: left = true; break;
            case Direction::Right: right = true; break;
        }
    }
    const Vector2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
    return v.x != 0 && v.y != 0 ? v.Normalized() : v;
}

void InputActionMap::SystemGone() {
    // The controls must still exist here, since Unresolve edits their monitor lists. With _system
    // null the destructor has nothing to undo, and a later ActionEnabled looks for a system again.
    Unresolve();
    _system = nullptr;
}

// --- Reporting -------------------------------------------------------------------------

void InputActionMap::ControlChanged(int source, InputControl& control, int eventNumber) {
    Source& s = _sources[static_cast<size_t>(source)];
    // Set before the early return, so that the last control to change in an event is the one kept.
    // If two keys of a composite change in event 7, the first call queues the source and the
    // second only replaces lastControl.
    s.lastControl = &control;
    if (s.touchedEvent == eventNumber) return;
    s.touchedEvent = eventNumber;
    _dirty.push_back(source);
    _system->Touch(*this);
}

void InputActionMap::ProcessChanges() {
    // Sources in binding order; Value and Button actions settle once per event.
    std::sort(_dirty.begin(), _dirty.end());
    // Value and Button actions are evaluated only after the loop has reread the dirty sources, so
    // a switch from one control to another within one event is not taken for a release and a new
    // press. PassThrough actions report inside the loop, once for each source whose value changed.
    _settle.clear();
    _settleControls.clear();
    for (size_t i = 0; i < _dirty.size(); ++i) {
        Source& s = _sources[static_cast<size_t>(_dirty[i])];
        InputAction& action = *_actionList[static_cast<size_t>(s.action)];
        const Vector2 before = s.value;
        // Reread before the Enabled test, so the stored value stays current even if a handler has
        // just switched the action off.
        Refresh(s);
        if (!action.Enabled()) continue;
        if (action._type == InputActionType::PassThrough) {
            if (s.value != before) Pass(action, s);
        } else if (std::find(_settle.begin(), _settle.end(), &action) == _settle.end()) {
            _settle.push_back(&action);
            // The first dirty source of the action supplies the control to name if the action
            // turns out to have dropped to zero.
            _settleControls.push_back(s.lastControl);
        }
        if (_dirty.empty()) return;  // a handler's device change re-resolved this map
    }
    _dirty.clear();
    // The list holds actions rather than sources, so it outlasts a new resolution caused by a
    // handler. An earlier handler may also have disabled a later action, hence the test on each.
    for (size_t i = 0; i < _settle.size(); ++i)
        if (_settle[i]->Enabled()) Evaluate(*_settle[i], _settleControls[i]);
    _settle.clear();
    _settleControls.clear();
}

// Covers controls that were held before their action was enabled: their values were taken in
// without a report, and no change may follow to trigger one.
void InputActionMap::RunInitialStateChecks() {
    for (InputAction* action : _actionList) {
        if (!action->_initialCheckPending) continue;
        // Cleared before any handler runs, so that a check requested by a handler is kept.
        action->_initialCheckPending = false;
        if (!action->Enabled()) continue;
        if (action->_type != InputActionType::PassThrough) {
            Evaluate(*action, nullptr);
            continue;
        }
        // A handler may disable the action (or the whole map) on the way.
        for (size_t i = 0; i < action->_sources.size() && action->Enabled() && _resolved; ++i) {
            // Looked up afresh on each pass, since a handler may have caused a resolution that
            // replaced both lists.
            Source& source = _sources[static_cast<size_t>(action->_sources[i])];
            if (MagnitudeOf(source.value, source.type) > 0) Pass(*action, source);
        }
    }
}

// A composite has no control of its own, so it reports null if none of its parts has changed since
// it was resolved.
void InputActionMap::Pass(InputAction& action, Source& source) {
    action.Report(InputActionPhase::Performed, source.value, source.type,
                  source.lastControl ? source.lastControl : source.control);
}

// Picks the source with the greatest magnitude and moves the action's phase by it. The current
// driver is considered first and only a strictly greater source replaces it: while one stick
// drives at 0.6, another at 0.6 changes nothing and at 0.7 takes over. With every source at zero
// there is no driver.
void InputActionMap::Evaluate(InputAction& action, InputControl* changed) {
    // Follow the current driver unless another source is more actuated.
    int driver = -1;
    float best = 0;
    auto consider = [&](int s) {
        const Source& source = _sources[static_cast<size_t>(s)];
        const float m = MagnitudeOf(source.value, source.type);
        if (m > best) best = m, driver = s;
    };
    if (action._driver >= 0 && action._driver < static_cast<int>(_sources.size())) consider(action._driver);
    for (int s : action._sources) consider(s);
    action._driver = driver;

    const Source* d = driver >= 0 ? &_sources[static_cast<size_t>(driver)] : nullptr;
    // Value and type are copied because the first of two reports may run a handler that rebuilds
    // _sources and leaves d dangling.
    const Vector2 value = d ? d->value : Vector2{};
    const ControlType type = d ? d->type : action._valueType;
    InputControl* control = d ? (d->lastControl ? d->lastControl : d->control) : changed;
    const InputActionPhase phase = action._phase;
    const bool inProgress = phase == InputActionPhase::Started || phase == InputActionPhase::Performed;

    if (action._type == InputActionType::Value) {
        // A stick pushed to 0.3, then 0.5, held there and let go gives Started and Performed, then
        // Performed, nothing while the value is unchanged, and Canceled with a zero value.
        if (best > 0 && phase == InputActionPhase::Waiting) {
            action.Report(InputActionPhase::Started, value, type, control);
            if (action.Enabled()) action.Report(InputActionPhase::Performed, value, type, control);
        } else if (best > 0 && value != action._value) {
            action.Report(InputActionPhase::Performed, value, type, control);
        } else if (best == 0 && inProgress) {
            action.Report(InputActionPhase::Canceled, {}, type, control);
        }
        return;
    }
    // Button.
    if (phase == InputActionPhase::Waiting && best > 0) {
        action.Report(InputActionPhase::Started, value, type, control);
        // A jump straight to 0.5 or more performs in the same evaluation, unless the Started
        // handler has disabled the action.
        if (best >= InputControl::PressPoint && action.Enabled())
            action.Report(InputActionPhase::Performed, value, type, control);
    } else if (phase == InputActionPhase::Started) {
        // A press that has not reached 0.5 is canceled only at exactly zero; easing from 0.4 to
        // 0.1 reports nothing.
        if (best >= InputControl::PressPoint) action.Report(InputActionPhase::Performed, value, type, control);
        else if (best == 0) action.Report(InputActionPhase::Canceled, value, type, control);
    } else if (phase == InputActionPhase::Performed && best < ReleasePoint) {
        // After a press at 0.6, a fall to 0.4 is not below 0.375 and reports nothing, while 0.3
        // cancels.
        action.Report(InputActionPhase::Canceled, value, type, control);
    }
}

}  // namespace engine
