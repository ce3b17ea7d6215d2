/*
 * Reads a button's scene calls and runs them on a press. Clicks and submits both go through Press,
 * which sends each named message to its target and then invokes the handlers added in code.
 */
#include "platform/gui/Button.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"

namespace engine {

template <>
struct FieldCodec<ButtonCall> {
    static void Read(const nlohmann::json& j, ButtonCall& v, Fields& f) {
        // Exactly these two keys are accepted, so an object with a third one fails as well.
        if (!j.is_object() || j.size() != 2 || !j.contains("target") || !j.contains("message") || !j["message"].is_string())
            f.Fail(R"(expected {"target": {"ref": "Path/To/Object"}, "message": "Name"})");
        v.message = j["message"].get<std::string>();
        FieldCodec<Ref<GameObject>>::Read(j["target"], v.target, f);
    }
};

void Button::Describe(Fields& f) {
    Selectable::Describe(f);
    f("OnClick", _sceneCalls);
}
ENGINE_REGISTER_COMPONENT(Button);

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Copied: a call may destroy this button's object.
    const std::vector<ButtonCall> calls = _sceneCalls;
    for (const ButtonCall& call : calls) {
        // Resolved just before its turn, since an earlier call in the list may have destroyed this
        // target; a missing one is logged and the remaining calls still run.
        GameObject* target = call.target.Get();
        if (!target) {
            Log::Warning("Button '" + gameObject().Name() + "': the target of '" + call.message + "' is gone");
            continue;
        }
        if (!target->SendMessage(call.message))
            Log::Warning("Button '" + gameObject().Name() + "': no component of '" + target->Name() + "' handles '" + call.message + "'");
    }
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit() { Press(); }

}  // namespace engine
