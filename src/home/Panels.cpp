/*
 * Switches canvas groups through SetPanelShown and answers queries about them; a null panel is
 * accepted throughout and counts as neither open nor interactable.
 */
#include "home/Panels.h"

#include "ui/PanelVisibility.h"

namespace game {

void ShowPanel(engine::CanvasGroup* panel) {
    if (panel) SetPanelShown(*panel, true);
}

void HidePanel(engine::CanvasGroup* panel) {
    if (panel) SetPanelShown(*panel, false);
}

bool IsPanelOpen(const engine::CanvasGroup* panel) { return panel && panel->Alpha() == 1.0f; }
bool IsPanelInteractable(const engine::CanvasGroup* panel) { return panel && panel->Interactable(); }

}  // namespace game
