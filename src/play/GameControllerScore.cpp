#include "play/GameController.h"

#include "platform/core/Time.h"

namespace game {

void GameController::StopDeathSloMo() {
    StopRoutine(_deathSlomoCoroutine);
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
}

}  // namespace game
