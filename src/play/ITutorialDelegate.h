#pragma once

#include "play/TutorialState.h"
#include "play/TutorialType.h"

namespace game {

class TutorialUnit;

// What a tutorial unit reports to the tutorial.
class ITutorialDelegate {
public:
    virtual ~ITutorialDelegate() = default;

    // The unit has reached the stop point of `phase`.
    virtual void OnTutorialChangedPhase(TutorialType type, int phase) = 0;
    virtual void OnTutorialChangedState(TutorialType type, TutorialState state) = 0;
    // The athlete entered this unit's area.
    virtual void SetCurrentUnit(TutorialUnit* unit) = 0;
};

}  // namespace game
