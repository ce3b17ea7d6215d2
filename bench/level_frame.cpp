// Whole headless frames of the first course at 60 Hz in three states: its start dialog open,
// one-player practice, two-player play. In play the athletes repeat a standing backflip from
// the keyboard and stand a while between flips, so the frames mix animated standing with the
// simulated ragdoll. x_real_time is how many times faster than real time the frames run
// (1/60 s over the mean frame time); ragdoll_share is the share of frames athlete one spent
// simulated, which shows the flips happened.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "player/Player.h"
#include "services/Level.h"
#include "support/ScriptedPlayer.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::Key;
using engine::test::VirtualInput;
using game::GameMode;
using game::UIDialog;

constexpr int CycleFrames = 260;  // 60 standing, the four presses of a backflip, then time to land and stand
using game::test::ScriptedPlayer;
constexpr int FlipPresses[] = {60, 60 + ScriptedPlayer::BackflipJump, 60 + ScriptedPlayer::BackflipFlip, 60 + ScriptedPlayer::BackflipLand};

struct Course {
    GameMode mode;
    const char* dialog;
    void (UIDialog::*dismiss)();  // null leaves the dialog open
    std::vector<Key> flipKeys;    // athlete one's, then athlete two's
};

void LevelFrame(benchmark::State& state, const Course& course) {
    engine::Log::SetQuiet(true);
    engine::test::World world;
    game::Level::Instance()->SetGameMode(course.mode);  // process-wide: every case sets its own
    engine::SceneManager::LoadScene("level1");
    world.Step();
    engine::GameObject* dialog = engine::GameObject::Find(std::string("Canvas/") + course.dialog);
    auto* athlete = world.Find<game::Player>("Player");
    if (!dialog || !dialog->GetComponent<UIDialog>()->IsVisible() || !athlete) {
        state.SkipWithError("the course did not open on its start dialog");
        return;
    }
    if (course.dismiss) (dialog->GetComponent<UIDialog>()->*course.dismiss)();
    world.Step(60);  // the dialog's animation is behind

    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    int frame = 0, ragdollFrames = 0;
    for (auto _ : state) {
        const int inCycle = frame % CycleFrames;
        for (int press : FlipPresses)
            for (Key key : course.flipKeys) {
                if (inCycle == press) VirtualInput::Press(keyboard, key);
                if (inCycle == press + 1) VirtualInput::Release(keyboard, key);
            }
        world.Step();
        ragdollFrames += athlete->Animating() ? 0 : 1;
        ++frame;
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frame) * engine::test::World::FrameTime, benchmark::Counter::kIsRate);
    state.counters["ragdoll_share"] = static_cast<double>(ragdollFrames) / frame;
}

const Course DialogOpen{GameMode::OnePlayer, "GetReadyDialog", nullptr, {}};
const Course OnePlayer{GameMode::OnePlayer, "GetReadyDialog", &UIDialog::UpperButtonPressed, {Key::Space}};
const Course TwoPlayers{GameMode::TwoPlayers, "GetReadyTwoPlayersDialog", &UIDialog::BottomButtonPressed, {Key::Space, Key::Enter}};
BENCHMARK_CAPTURE(LevelFrame, DialogOpen, DialogOpen)->Iterations(CycleFrames * 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelFrame, OnePlayer, OnePlayer)->Iterations(CycleFrames * 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelFrame, TwoPlayers, TwoPlayers)->Iterations(CycleFrames * 20)->Unit(benchmark::kMicrosecond);

}  // namespace
