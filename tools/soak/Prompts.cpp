/*
 * Takes a snapshot of what the running game shows at this moment; whatever is not found keeps its
 * default.
 */
#include "soak/Prompts.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "play/GameController.h"
#include "play/Tutorial.h"
#include "ui/UIDialog.h"

namespace soak {

Prompts Prompts::Now() {
    Prompts now;
    for (game::UIDialog* dialog : engine::GameObject::FindObjectsOfType<game::UIDialog>()) {
        if (!dialog->IsVisible()) continue;
        now.dialog = dialog;
        now.dialogName = dialog->gameObject().Name();
        // The first visible dialog in search order wins.
        break;
    }
    if (auto* controller = engine::GameObject::FindObjectOfType<game::GameController>())
        now.gameMenu = controller->GameMenuOpen();
    // Stopped time alone is not enough; the tutorial must be enabled too.
    now.tutorialStop = game::Tutorial::IsTutorialEnabled() && engine::Time::TimeScale() == 0;
    now.homeScene = engine::SceneManager::ActiveSceneName() == "HomeScene";
    return now;
}

}  // namespace soak
