#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "services/Level.h"
#include "soak/SoakModes.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every mode's scene loads, and the dialogs and buttons its choices name are in it: a renamed
// one would leave the mode soaking a dialog instead of its game.
TEST(SoakModes, EachModesChoicesNameDialogButtonsOfItsScene) {
    for (const soak::Mode& mode : soak::Modes()) {
        engine::test::World world;
        game::Level::Instance()->SetGameMode(mode.gameMode);
        engine::SceneManager::LoadScene(std::string(mode.scene));
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), mode.scene) << mode.name;
        for (const soak::DialogChoice& choice : mode.choices) {
            game::UIDialog* dialog = nullptr;
            for (auto* each : engine::GameObject::FindObjectsOfType<game::UIDialog>(true))
                if (each->gameObject().Name() == choice.dialog) dialog = each;
            ASSERT_TRUE(dialog) << mode.name << ": " << choice.dialog;
            EXPECT_TRUE(dialog->transform().Find(std::string(choice.button))) << mode.name << ": " << choice.button;
        }
    }
}

TEST(SoakModes, FoundByName) {
    EXPECT_EQ(soak::FindMode("freestyle")->scene, "level1");
    EXPECT_EQ(soak::FindMode("no such mode"), nullptr);
}

}  // namespace
