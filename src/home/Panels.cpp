#include "home/Panels.h"

#include "platform/gui/CanvasGroup.h"

namespace game {

namespace {
void SetShown(engine::CanvasGroup* panel, bool shown) {
    if (!panel) return;
    panel->SetAlpha(shown ? 1.0f : 0.0f);
    panel->SetInteractable(shown);
    panel->SetBlocksRaycasts(shown);
}
}  // namespace

void ShowPanel(engine::CanvasGroup* panel) { SetShown(panel, true); }
void HidePanel(engine::CanvasGroup* panel) { SetShown(panel, false); }
bool IsPanelOpen(const engine::CanvasGroup* panel) { return panel && panel->Alpha() == 1.0f; }
bool IsPanelInteractable(const engine::CanvasGroup* panel) { return panel && panel->Interactable(); }

}  // namespace game
