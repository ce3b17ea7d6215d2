// Steady play takes nothing from the heap frame after frame: one athlete walking and
// flipping (signed in to the games service or not), two athletes, a dialog open, headless
// and with a window (the graphics driver's own allocations aside); nor does moving through
// the home scene's menus.
#include "home/Home.h"
#include "platform/audio/SoundDecoding.h"
#include "platform/core/AllocationCount.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/games/GamesService.h"
#include "platform/games/LocalGamesClient.h"
#include "player/Player.h"
#include "services/Level.h"
#include "services/SoundManager.h"
#include "support/ScriptedPlayer.h"
#include "support/ShotWindow.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <string>

namespace game {
namespace {

using engine::Key;
using engine::test::VirtualInput;

// One round at the keyboard, frame offsets at 60 Hz: a walk right, a standing backflip
// (crouch, jump, flip, land), a walk back.
struct KeyChange {
    int frame;
    Key key;
    bool down;
};
using game::test::ScriptedPlayer;
constexpr int Flip = 120;  // the crouch press
constexpr KeyChange Round[] = {
    {0, Key::D, true},
    {90, Key::D, false},
    {Flip, Key::Space, true},
    {Flip + 1, Key::Space, false},
    {Flip + ScriptedPlayer::BackflipJump, Key::Space, true},
    {Flip + ScriptedPlayer::BackflipJump + 1, Key::Space, false},
    {Flip + ScriptedPlayer::BackflipFlip, Key::Space, true},
    {Flip + ScriptedPlayer::BackflipFlip + 1, Key::Space, false},
    {Flip + ScriptedPlayer::BackflipLand, Key::Space, true},
    {Flip + ScriptedPlayer::BackflipLand + 1, Key::Space, false},
    {300, Key::A, true},
    {390, Key::A, false},
};
constexpr int RoundFrames = 480;

struct FrameCost {
    std::size_t allocations = 0, bytes = 0;
    int frames = 0;
    float travelled = 0;  // the farthest athlete one got from where the count began, in metres
};

std::ostream& operator<<(std::ostream& out, const FrameCost& c) {
    return out << c.allocations << " allocations (" << c.bytes << " bytes) in " << c.frames << " frames: " << std::fixed
               << std::setprecision(2) << static_cast<double>(c.allocations) / c.frames << " a frame";
}

// Headless frames run far faster than real time, so a records write or the decoding of the
// scene's sounds, which a few frames at 60 Hz would cover, spans hundreds of them here (more on
// a loaded machine, where a sound still queued is decoded by the frame that first plays it):
// the settling round waits for both, as it would at the real pace.
void LetTheBackgroundWorkFinish() {
    if (auto* local = dynamic_cast<engine::LocalGamesClient*>(&engine::GamesService::Client())) local->FinishWrites();
    engine::SoundDecoding::FinishQueued();
}

// Plays rounds on `keyboard` (or only steps frames when there is none): one to settle
// (first loads, buffers growing to their size, the first achievement's report), then `rounds`
// counted ones, where only the frames themselves count, not the test queueing its key presses.
FrameCost SteadyCost(engine::Keyboard* keyboard, int rounds) {
    engine::test::AllocationCount count;
    FrameCost cost;
    float startX = 0;
    for (int round = 0; round <= rounds; ++round) {
        const KeyChange* next = std::begin(Round);
        for (int frame = 0; frame < RoundFrames; ++frame) {
            for (; keyboard && next != std::end(Round) && next->frame == frame; ++next)
                next->down ? VirtualInput::Press(*keyboard, next->key) : VirtualInput::Release(*keyboard, next->key);
            if (round > 0) count.Resume();
            engine::Engine::Current().RunFrame(engine::test::World::FrameTime);
            count.Pause();
            const engine::GameObject* athlete = engine::GameObject::Find("Player");
            const float x = athlete ? athlete->GetComponent<Player>()->X() : 0;
            if (round == 0) startX = x;
            else cost.travelled = std::max(cost.travelled, std::fabs(x - startX));
        }
        if (round > 0) cost.frames += RoundFrames;
        else LetTheBackgroundWorkFinish();
    }
    cost.allocations = count.Allocations();
    cost.bytes = count.Bytes();
    return cost;
}

UIDialog& Dialog(const std::string& name) {
    return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>();
}

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Current().RunFrame(engine::test::World::FrameTime);
}

// Past the get-ready and difficulty dialogs into the beginner game.
void StartPlay() {
    Step(2);
    Dialog("GetReadyDialog").MiddleButtonPressed();
    Step(30);
    Dialog("DifficultyDialog").MiddleButtonPressed();
    Step(30);
}

void StartTwoPlayerPractice() {
    Step(2);
    Dialog("GetReadyTwoPlayersDialog").BottomButtonPressed();
    Step(30);
}

struct PlayState {
    const char* name;
    GameMode mode;
    void (*enter)();
    bool keyboard;
    bool signedIn = true;  // signed out, the first landing's achievement report is refused
};

// As at the home scene, which a player passes on the way to a course.
void SignIn() { engine::GamesService::Client().Authenticate(nullptr); }

class HeadlessPlay : public testing::TestWithParam<PlayState> {
protected:
    ~HeadlessPlay() override { Level::Instance()->SetGameMode(GameMode::OnePlayer); }
};

TEST_P(HeadlessPlay, AllocatesNothingPerFrame) {
    const PlayState& state = GetParam();
    Level::Instance()->SetGameMode(state.mode);
    engine::test::World world("level1");
    if (state.signedIn) SignIn();
    state.enter();
    const FrameCost cost = SteadyCost(state.keyboard ? &VirtualInput::AddKeyboard() : nullptr, 2);
    EXPECT_EQ(cost.allocations, 0u) << cost;
    if (state.keyboard) EXPECT_GT(cost.travelled, 1.0f) << "the athlete stood still";
    else EXPECT_TRUE(Dialog("GetReadyDialog").IsVisible());
}

INSTANTIATE_TEST_SUITE_P(FrameAllocation, HeadlessPlay,
                         testing::Values(PlayState{"TheGetReadyDialogOpen", GameMode::OnePlayer, [] {}, false},
                                         PlayState{"OneAthleteWalkingAndFlipping", GameMode::OnePlayer, StartPlay, true},
                                         PlayState{"OneAthleteFlippingSignedOut", GameMode::OnePlayer, StartPlay, true, false},
                                         PlayState{"TwoAthletes", GameMode::TwoPlayers, StartTwoPlayerPractice, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A sound device takes each clip at its first play, and the step sounds are chosen at
// random: 200 plays leave none of the eight unplayed but once in some 10^10 runs.
void PlayEveryStepSound() {
    for (int i = 0; i < 200; ++i) SoundManager::Instance()->PlayStepSound();
}

TEST(FrameAllocation, PlayInAWindowAllocatesNothingPerFrameOutsideTheDriver) {
    engine::test::ShotWindow window(1280, 720, "FrameAllocation");
    if (!window.HasWindow()) GTEST_SKIP() << "no GL window: " << window.WindowError();
    engine::SceneManager::LoadScene("level1");
    SignIn();
    StartPlay();
    PlayEveryStepSound();
    const FrameCost cost = SteadyCost(&VirtualInput::AddKeyboard(), 2);
    EXPECT_EQ(cost.allocations, 0u) << cost;
    EXPECT_GT(cost.travelled, 1.0f) << "the athlete stood still";
}

// Arrow keys up and down the home menu's settings tab (over the sound slider, which takes the
// keys while selected) and across its tab buttons: once each move has been made, none allocates.
TEST(FrameAllocation, NavigatingTheHomeMenusAllocatesNothing) {
    engine::test::World world("HomeScene");
    world.Step();
    world.Find<Home>("Home")->OnMenuClicked();
    world.StepSeconds(0.6f);
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    constexpr Key Walk[] = {Key::DownArrow, Key::DownArrow, Key::DownArrow, Key::DownArrow, Key::UpArrow, Key::UpArrow,
                            Key::UpArrow,   Key::UpArrow,   Key::RightArrow, Key::RightArrow, Key::LeftArrow, Key::LeftArrow};
    engine::test::AllocationCount count;
    for (int round = 0; round < 3; ++round)
        for (Key key : Walk) {
            VirtualInput::Press(keyboard, key);
            if (round > 0) count.Resume();
            world.Step();
            count.Pause();
            VirtualInput::Release(keyboard, key);
            if (round > 0) count.Resume();
            world.Step();
            count.Pause();
        }
    EXPECT_EQ(count.Allocations(), 0u) << count.Allocations() << " allocations (" << count.Bytes() << " bytes) in "
                                       << 2 * std::size(Walk) << " key presses";
}

}  // namespace
}  // namespace game
