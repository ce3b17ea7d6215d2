#pragma once

namespace engine {
class CanvasGroup;
}

namespace game {

// A panel is a canvas group: shown is alpha 1, interactable and hit by pointers; hidden is
// alpha 0 and neither. A missing panel (none) is skipped: the controller reports what its
// scene lacks once, at creation.
void ShowPanel(engine::CanvasGroup* panel);
void HidePanel(engine::CanvasGroup* panel);
// Open: its own alpha is exactly 1.
bool IsPanelOpen(const engine::CanvasGroup* panel);
// Its own interactable flag.
bool IsPanelInteractable(const engine::CanvasGroup* panel);

}  // namespace game
