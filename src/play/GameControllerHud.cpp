#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"

#include <algorithm>

namespace game {

namespace {
constexpr int FullLives = 3;

// Sets the foreground bar's width to `fraction` of its background less one pixel.
void FillBar(engine::Image* background, engine::Image* foreground, float fraction) {
    if (!background || !foreground) return;
    auto* back = background->gameObject().GetComponent<engine::RectTransform>();
    auto* front = foreground->gameObject().GetComponent<engine::RectTransform>();
    if (!back || !front) return;
    front->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, (back->Rect().width - 1) * fraction);
}
}  // namespace

void GameController::OnTotalScoreChanged(int score) {
    if (_scoreText) _scoreText->SetText(engine::Format("{0:000000}", score));
}

void GameController::OnStaminaChanged(float stamina) {
    FillBar(_staminaBarBackground.Get(), _staminaBarForeground.Get(), stamina);
}

void GameController::UpdateLifeBar(int lives) {
    FillBar(_lifeBarBackground.Get(), _lifeBarForeground.Get(),
            static_cast<float>(std::clamp(lives, 0, FullLives)) / FullLives);
}

}  // namespace game
