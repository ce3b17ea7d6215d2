/*
 * Shows the messages of the tutorial units and passes time and player to the current one. Units
 * call back through the delegate methods: SetCurrentUnit chooses which one is driven, a state
 * report opens or closes the panel, and a phase report changes the text. Update and FixedUpdate
 * drive that unit only while a player is set. Activating the object connects the units and
 * deactivating it disconnects them; Start switches it off once, so it stays on only when activated
 * again later.
 */
#include "play/Tutorial.h"

#include "play/TutorialUnit.h"
#include "player/Player.h"
#include "services/GameSettings.h"
#include "services/Strings.h"
#include "ui/PanelVisibility.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"

namespace game {

bool Tutorial::_isTutorialEnabled = false;
ServiceInstance<Tutorial> Tutorial::_instance;

namespace {

// Objective1 and Objective2 share their phase messages, though their introductions differ. Types
// without a case, such as Climb, have no phase messages and give null, which
// OnTutorialChangedPhase takes as nothing to show.
const char* KeyPrefix(TutorialType type) {
    switch (type) {
        case TutorialType::Backflip: return "tutorial_backflip_";
        case TutorialType::FrontFlip: return "tutorial_front_flip_";
        case TutorialType::Combo: return "tutorial_combo_";
        case TutorialType::Objective1:
        case TutorialType::Objective2: return "tutorial_objective1_";
        case TutorialType::Objective3: return "tutorial_objective3_";
        default: return nullptr;
    }
}

// The introduction of a unit type, with the control names it mentions.
std::string Introduction(TutorialType type) {
    // The control names are read at each call, so the text follows the controls in use when the
    // unit starts preparing.
    const GameSettings& s = *GameSettings::Instance();
    switch (type) {
        case TutorialType::Backflip: return engine::Format(StringsEntry("tutorial_backflip_0"), s.GetActionButtonName());
        case TutorialType::FrontFlip: return engine::Format(StringsEntry("tutorial_front_flip_0"), s.GetActionButtonName());
        case TutorialType::Combo: return engine::Format(StringsEntry("tutorial_combo_0"), s.GetActionButtonName());
        case TutorialType::Climb: return engine::Format(StringsEntry("tutorial_climb"), s.GetClimbButtonName());
        case TutorialType::Sprint: return engine::Format(StringsEntry("tutorial_sprint"), s.GetSprintButtonName());
        case TutorialType::SetSpawn: return engine::Format(StringsEntry("tutorial_set_spawn"), s.GetSetSpawnButtonName());
        case TutorialType::Respawn: return engine::Format(StringsEntry("tutorial_respawn"), s.GetRespawnButtonName());
        case TutorialType::Objective1:
            return engine::Format(StringsEntry("tutorial_objective1_0"), s.GetActionButtonName());
        case TutorialType::Objective2:
            // The camera name comes first here and the action name first in Objective3. The order
            // decides which placeholder of the string gets which name.
            return engine::Format(StringsEntry("tutorial_objective2_0"), s.GetCameraButtonName(), s.GetActionButtonName());
        case TutorialType::Objective3:
            return engine::Format(StringsEntry("tutorial_objective3_0"), s.GetActionButtonName(), s.GetCameraButtonName());
        default: return {};
    }
}

}  // namespace

Tutorial* Tutorial::Instance() {
    if (Tutorial* instance = _instance.Get()) return instance;
    auto* object = engine::GameObject::Create("Tutorial");
    object->AddComponent<Tutorial>();  // its creation registers it
    return _instance.Get();
}

void Tutorial::Awake() {
    _instance.Claim(this);
}

void Tutorial::OnEnable() {
    _instance.Adopt(this);
    _isTutorialEnabled = true;
    for (auto& unit : TutorialUnits) {
        if (!unit) continue;
        // Set before activation, so that anything the unit reports while it wakes up already has a
        // receiver.
        unit->SetDelegate(this);
        unit->gameObject().SetActive(true);
    }
    for (auto& point : InfoPoints)
        if (point) point->SetActive(true);
}

void Tutorial::Start() {
    _isTutorialEnabled = false;
    // Deactivating the object leads to OnDisable, which disconnects the units that OnEnable
    // connected. Start runs once per component, so later activations are not undone by it.
    gameObject().SetActive(false);
    SetPanelShown(false);
}

void Tutorial::OnDisable() {
    _isTutorialEnabled = false;
    for (auto& unit : TutorialUnits) {
        // A unit that is already inactive is passed over and keeps its delegate, which is why
        // OnDestroy goes through the list again.
        if (!unit || !unit->gameObject().ActiveSelf()) continue;
        unit->SetDelegate(nullptr);
        unit->gameObject().SetActive(false);
    }
    for (auto& point : InfoPoints)
        if (point && point->ActiveSelf()) point->SetActive(false);
}

void Tutorial::OnDestroy() {
    // A unit kept inactive elsewhere must not report to a tutorial that is gone.
    for (auto& unit : TutorialUnits)
        if (unit && unit->Delegate() == this) unit->SetDelegate(nullptr);
}

void Tutorial::Update() {
    // Runs per frame and lets the unit check the player for its next phase; the unit's clock
    // advances separately, in FixedUpdate. Without a unit or a player both do nothing.
    if (_currentUnit && _player) _currentUnit->NextPhaseForPlayer(*_player);
}

void Tutorial::FixedUpdate() {
    if (_currentUnit && _player) _currentUnit->UpdateWithDeltaTime(engine::Time::FixedDeltaTime());
}

// The type is written game::Player because inside this class the plain name Player means the
// accessor. Setting null pauses the driving of the current unit.
void Tutorial::SetPlayer(game::Player* player) {
    _player = player;
}

TutorialType Tutorial::CurrentTutorialType() const {
    return _currentUnit ? _currentUnit->Type() : TutorialType::None;
}

int Tutorial::CurrentTutorialPhase() const {
    // 0 is also the answer without a current unit, so the phase alone does not tell whether one is
    // running.
    return _currentUnit ? _currentUnit->Phase() : 0;
}

TutorialState Tutorial::CurrentTutorialState() const {
    return _currentUnit ? _currentUnit->State() : TutorialState::None;
}

void Tutorial::NextPhase() {
    if (_currentUnit) _currentUnit->NextPhase();
}

// A unit left running would take the next press at the start for its own and stop time there.
void Tutorial::StartOver() {
    for (auto& unit : TutorialUnits)
        if (unit) unit->StopTutorial();
    // Reset directly as well, so the outcome does not depend on what the units report while they
    // stop.
    _currentUnit = nullptr;
    SetPanelShown(false);
    SetText({});
}

void Tutorial::SetCurrentUnit(TutorialUnit* unit) {
    _currentUnit = unit;
}

void Tutorial::OnTutorialChangedState(TutorialType type, TutorialState state) {
    // Only Prepare and None touch the panel; in other states the last message stays up. The text
    // is set before the panel is shown, so the previous message does not appear first.
    if (state == TutorialState::Prepare) {
        SetText(Introduction(type));
        SetPanelShown(true);
    } else if (state == TutorialState::None) {
        SetPanelShown(false);
        SetText({});
        // From here the getters answer None and 0, and nothing is driven until a unit calls
        // SetCurrentUnit again.
        _currentUnit = nullptr;
    }
}

void Tutorial::OnTutorialChangedPhase(TutorialType type, int phase) {
    const char* prefix = KeyPrefix(type);
    if (!prefix) return;
    const GameSettings& s = *GameSettings::Instance();
    // Number 0 is the introduction, so phases count from 1 in the keys: Backflip at phase 0 reads
    // "tutorial_backflip_1", and Objective2 at phase 1 reads "tutorial_objective1_2".
    const std::string text = StringsEntry(prefix + std::to_string(phase + 1));
    // These two messages name a direction button before the action button; the others get the
    // action name alone.
    if (type == TutorialType::Combo && phase == 1)
        SetText(engine::Format(text, s.GetDownButtonName(), s.GetActionButtonName()));
    else if (type == TutorialType::Objective3 && phase == 2)
        SetText(engine::Format(text, s.GetRightButtonName(), s.GetActionButtonName()));
    else
        SetText(engine::Format(text, s.GetActionButtonName()));
}

// Changes the text only and leaves the panel shown or hidden as it was. Types without a case keep
// their current text. Objective2 and Objective3 end on the same message, which names the respawn
// button.
void Tutorial::SetCompletedMessage(TutorialType type) {
    switch (type) {
        case TutorialType::Backflip: SetText(StringsEntry("tutorial_backflip_4")); break;
        case TutorialType::FrontFlip: SetText(StringsEntry("tutorial_front_flip_3")); break;
        case TutorialType::Combo: SetText(StringsEntry("tutorial_combo_6")); break;
        case TutorialType::Objective1: SetText(StringsEntry("tutorial_objective1_4")); break;
        case TutorialType::Objective2:
        case TutorialType::Objective3:
            SetText(engine::Format(StringsEntry("tutorial_objective3_7"), GameSettings::Instance()->GetRespawnButtonName()));
            break;
        default: break;
    }
}

void Tutorial::SetPanelShown(bool shown) {
    // A tutorial made by Instance() has no panel.
    if (!TutorialPanel) return;
    // The namespace is needed: the plain name would find this member, which hides the free
    // function.
    game::SetPanelShown(*TutorialPanel, shown);
}

void Tutorial::SetText(std::string text) {
    if (TutorialText) TutorialText->SetText(std::move(text));
}

// None of these is marked as required: empty list entries, a missing panel and a missing text are
// all checked for where they are used.
void Tutorial::Describe(engine::Fields& f) {
    f("TutorialUnits", TutorialUnits);
    f("InfoPoints", InfoPoints);
    f("TutorialPanel", TutorialPanel);
    f("TutorialText", TutorialText);
}

ENGINE_REGISTER_COMPONENT(Tutorial);

}  // namespace game
