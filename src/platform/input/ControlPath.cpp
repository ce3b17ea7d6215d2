/*
 * Parses a control path once into a device layout and a list of steps, then walks a device's
 * control tree with them. The constructor throws on malformed text, so matching never meets an
 * empty step. Resolve checks the device first, then uses Matches to narrow one tree level per
 * step.
 */
#include "platform/input/ControlPath.h"

#include "platform/input/AsciiCase.h"
#include "platform/input/InputDevice.h"

#include <stdexcept>

namespace engine {

namespace {
[[noreturn]] void Fail(std::string_view path, std::string_view reason) {
    throw std::invalid_argument("control path '" + std::string(path) + "': " + std::string(reason));
}
}  // namespace

ControlPath::ControlPath(std::string_view path) : _text(path) {
    size_t at = 0;
    if (path.starts_with('<')) {
        const size_t close = path.find('>');
        if (close == std::string_view::npos) Fail(path, "'<' without '>'");
        _layout = path.substr(1, close - 1);
        if (_layout.empty()) Fail(path, "empty device layout");
        at = close + 1;
    } else if (path.starts_with('*')) {
        at = 1;
    } else {
        Fail(path, "must start with a device layout in angle brackets or '*'");
    }
    // Each pass consumes one '/' and one step: "<Gamepad>/leftStick/up" enters with `at` at 9 and
    // yields the names leftStick and up.
    while (at < path.size()) {
        if (path[at] != '/') Fail(path, "expected '/' before each control");
        ++at;
        const std::string_view rest = path.substr(at);
        Step step{StepKind::Name, {}};
        size_t length = 0;
        if (rest.starts_with('{')) {
            const size_t close = rest.find('}');
            if (close == std::string_view::npos) Fail(path, "'{' without '}'");
            step = {StepKind::Usage, std::string(rest.substr(1, close - 1))};
            length = close + 1;
        } else if (rest.starts_with("#(")) {
            // The character itself may be ')' or '/': the text ends at the first ')' after it.
            const size_t close = rest.size() > 3 ? rest.find(')', 3) : std::string_view::npos;
            if (close == std::string_view::npos) Fail(path, "'#(' without ')'");
            step = {StepKind::DisplayName, std::string(rest.substr(2, close - 2))};
            length = close + 1;
        } else {
            length = rest.find('/');
            if (length == std::string_view::npos) length = rest.size();
            step.text = rest.substr(0, length);
        }
        // Catches a trailing '/', a doubled "//" and an empty "{}" alike.
        if (step.text.empty()) Fail(path, "empty control name");
        _steps.push_back(std::move(step));
        // Leaves `at` on the next '/' or at the end. Text straight after a closing brace or
        // parenthesis, as in "{Submit}x", therefore fails at the top of the loop.
        at += length;
    }
}

bool ControlPath::MatchesDevice(const InputDevice& device) const {
    return _layout.empty() || device.IsLayout(_layout);
}

bool ControlPath::Matches(const Step& step, const InputControl& control) const {
    switch (step.kind) {
        case StepKind::Name: return GlobMatchesIgnoreCase(step.text, control.Name());
        case StepKind::Usage: return control.HasUsage(step.text);
        case StepKind::DisplayName: return EqualsIgnoreCase(step.text, control.DisplayName());
    }
    return false;
}

void ControlPath::Resolve(const InputDevice& device, std::vector<InputControl*>& out) const {
    // A path with only a device part selects no controls.
    if (!MatchesDevice(device) || _steps.empty()) return;
    std::vector<InputControl*> level = device.Controls(), next;
    for (const Step& step : _steps) {
        next.clear();
        for (InputControl* c : level)
            if (Matches(step, *c)) next.push_back(c);
        // The last step must stop before descending, while `next` holds its matches. Earlier steps
        // replace the level with the children of whatever matched.
        if (&step == &_steps.back()) break;
        level.clear();
        for (InputControl* c : next) level.insert(level.end(), c->Children().begin(), c->Children().end());
    }
    out.insert(out.end(), next.begin(), next.end());
}

}  // namespace engine
