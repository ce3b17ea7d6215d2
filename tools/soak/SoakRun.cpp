#include "soak/SoakRun.h"

#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "services/Level.h"
#include "soak/Prompts.h"
#include "soak/RandomInput.h"
#include "soak/SoakModes.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <chrono>
#include <exception>
#include <random>
#include <string>

namespace soak {

namespace {

// Frames the home scene is left alone after a level mode's way out before the mode starts again.
constexpr int HomeFramesBeforeRelaunch = 30;
// A mode's chosen button is clicked this many frames after its dialog opens, and again later
// while the dialog stays, a few times.
constexpr int ChoiceDelayMin = 10, ChoiceDelayMax = 60, ChoiceRetryFrames = 120, ChoiceClicks = 3;

unsigned ModeSeed(const Mode& mode, unsigned seed) {
    std::uint32_t hash = 2166136261u;  // FNV-1a over the name: the seed does not depend on the order of modes
    for (char c : mode.name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    std::seed_seq sequence{seed, hash};
    unsigned out = 0;
    sequence.generate(&out, &out + 1);
    return out;
}

// One mode under way: starts it, answers its own dialogs with its choices and leaves the rest
// to the random player.
class Session {
public:
    Session(const Mode& mode, std::mt19937& random, SoakChecks& checks) : _mode(mode), _random(random), _checks(checks) {}

    void Launch() {
        game::Level::Instance()->SetGameMode(_mode.gameMode);
        game::Level::Instance()->SetLevelNumber(1);
        engine::SceneManager::LoadSceneAsync(std::string(_mode.scene));
        ++_launches;
        _homeFrames = 0;
    }

    // After a frame: start again after a quit, or once a level mode is back home.
    void FollowUp(const Prompts& prompts) {
        if (engine::Application::QuitRequested()) {
            engine::Application::CancelQuit();
            Launch();
            return;
        }
        _homeFrames = prompts.homeScene && !_mode.IsHome() ? _homeFrames + 1 : 0;
        if (_homeFrames > HomeFramesBeforeRelaunch) Launch();
    }

    // This frame's input: the mode's choice on a dialog it answers, random presses otherwise.
    void Play(const Prompts& prompts, RandomInput& input) {
        const std::string_view choice = prompts.dialog ? _mode.ChoiceFor(prompts.dialogName) : std::string_view{};
        if (choice.empty()) _choiceDialog.clear();
        if (choice.empty() || input.Clicking()) {
            input.Frame(prompts.Menus());
            return;
        }
        if (_choiceDialog != prompts.dialogName) {
            _choiceDialog = prompts.dialogName;
            _choiceIn = std::uniform_int_distribution<int>(ChoiceDelayMin, ChoiceDelayMax)(_random);
            _choiceClicks = 0;
        }
        if (--_choiceIn > 0) return;
        _choiceIn = ChoiceRetryFrames;
        if (++_choiceClicks > ChoiceClicks) {
            _checks.Report("clicking " + std::string(choice) + " of dialog \"" + _choiceDialog + "\" does not close it");
            return;
        }
        if (engine::Transform* button = prompts.dialog->transform().Find(std::string(choice)))
            input.Click(engine::test::UiKit::CenterOf(button->gameObject()));
    }

    int Launches() const { return _launches; }

private:
    const Mode& _mode;
    std::mt19937& _random;
    SoakChecks& _checks;
    int _launches = 0;
    int _homeFrames = 0;
    std::string _choiceDialog;
    int _choiceIn = 0;
    int _choiceClicks = 0;
};

}  // namespace

ModeReport SoakMode(const Mode& mode, unsigned seed, float seconds) {
    const auto started = std::chrono::steady_clock::now();
    ModeReport report;
    report.mode = mode.name;
    report.seed = seed;
    engine::test::World world;
    // Links and store pages open nothing.
    const auto opener = engine::Application::SetUrlOpener([](const std::string&) { return true; });
    std::mt19937 random(ModeSeed(mode, seed));
    engine::Random::InitState(static_cast<int>(random()));
    RandomInput input(random, std::uniform_int_distribution<int>(0, 2)(random));
    SoakChecks checks;
    Session session(mode, random, checks);
    session.Launch();

    Prompts prompts;
    while (checks.GameTime() < seconds) {
        session.Play(prompts, input);
        try {
            world.Step();
        } catch (const std::exception& e) {
            checks.Report(std::string("the frame threw: ") + e.what());
        }
        prompts = Prompts::Now();
        checks.AfterFrame(engine::test::World::FrameTime, prompts);
        report.findings = checks.TakeFindings();
        if (!report.findings.empty()) break;
        session.FollowUp(prompts);
    }

    engine::Application::SetUrlOpener(opener);
    report.gameSeconds = checks.GameTime();
    report.launches = session.Launches();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace soak
