/*
 * Feeds raw bytes to the engine's loaders, one small function per kind of file. The harness builds
 * a temporary assets folder of links, points the engine at it and creates a world; most targets
 * then write their input as a file there or in the data folder and load it the way the engine
 * would. The table at the end gives the targets their names. Exceptions that a target does not
 * catch reach its caller, which is how a failure shows.
 */
#include "fuzz/FuzzTargets.h"

#include "platform/anim/AnimatorController.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/games/LocalGamesClient.h"
#include "platform/input/InputActionAsset.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PlayerPrefs.h"

#include <array>
#include <fstream>
#include <unistd.h>

namespace engine::fuzz {

namespace fs = std::filesystem;

FuzzHarness::FuzzHarness() : _previousAssets(Paths::Assets()) {
    // The process id keeps fuzzers running side by side out of each other's folders; a leftover
    // under the same id is cleared next.
    _root = fs::temp_directory_path() / ("athlete-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    for (const auto& top : fs::directory_iterator(_previousAssets)) {
        const fs::path mirror = _root / top.path().filename();
        if (!top.is_directory()) {
            fs::create_symlink(top.path(), mirror);
            continue;
        }
        // Folders at the top are made for real and just their entries are links, so a new file in
        // "scenes" lands in the copy. Folders further down are links themselves: a path given to
        // WriteAsset should have one folder at most, or the write goes through to the real assets.
        fs::create_directories(mirror);
        for (const auto& entry : fs::directory_iterator(top.path())) fs::create_symlink(entry.path(), mirror / entry.path().filename());
    }
    Paths::SetAssetsDir(_root);
    // Two prefabs that contain each other, for a scene to place; the prefab fuzzer writes
    // its input over the first, so an input that names the second closes a loop through it.
    WriteAsset("resources/Fuzz.json", R"({"name": "Fuzz", "children": [{"prefab": "FuzzLoop"}]})");
    WriteAsset("resources/FuzzLoop.json", R"({"name": "Loop", "children": [{"prefab": "Fuzz"}]})");
    // Drops resources loaded before the folder changed.
    Resources::Clear();
    _previousSink = Log::SetSink([](LogLevel, std::string_view) {});
    // Made last, so the world starts with the new assets folder and the silent log already in
    // place.
    _world = std::make_unique<test::World>();
}

FuzzHarness::~FuzzHarness() {
    // Undone in reverse: the world goes while its folder and the silent sink still exist, and the
    // folder is deleted once the old assets path is back.
    _world.reset();
    Log::SetSink(std::move(_previousSink));
    Paths::SetAssetsDir(_previousAssets);
    Resources::Clear();
    RemoveFolder();
}

void FuzzHarness::RemoveFolder() const {
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, as this runs in a
    // destructor and at exit.
    fs::remove_all(_root, ec);
}

namespace {
void WriteFile(const fs::path& file, std::string_view text) {
    // Opening a link for writing would overwrite the real asset behind it; removing it first
    // deletes just the link. A file that does not exist is no error here.
    fs::remove(file);
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}
}  // namespace

void FuzzHarness::WriteAsset(const std::string& relative, std::string_view text) const { WriteFile(_root / relative, text); }
void FuzzHarness::WriteData(const std::string& name, std::string_view text) const { WriteFile(Paths::DataDir() / name, text); }

namespace {

// A scene that loads runs a few frames: what its components do at start-up and in play
// is loaded from the file too.
void SceneFile(FuzzHarness& h, std::string_view input) {
    h.WriteAsset("scenes/Fuzz.json", input);
    try {
        SceneManager::LoadScene("Fuzz");
    } catch (const SceneError&) {
        return;
    }
    h.World().Step(3);
}

void SceneList(FuzzHarness& h, std::string_view input) {
    h.WriteAsset("scenes/scenes.json", input);
    SceneManager::BuildScenes();
}

void PrefabFile(FuzzHarness& h, std::string_view input) {
    h.WriteAsset("resources/Fuzz.json", input);
    // Without this the prefab kept from an earlier input could be used instead of the new file.
    Resources::Clear();
    if (GameObject* object = Instantiate(Resources::Load<Prefab>("Fuzz"), nullptr)) {
        GameObject::Destroy(object);
        // Destroy only marks the object; flushing removes it now, so objects do not pile up over
        // many inputs.
        h.World().engine().FlushDestroys();
    }
}

void AnimatorControllerFile(FuzzHarness& h, std::string_view input) {
    h.WriteAsset("anim/Fuzz.json", input);
    ResourceLoader<AnimatorController>::Load("anim/Fuzz.json");
}

void AnimationClipFile(FuzzHarness& h, std::string_view input) {
    h.WriteAsset("anim/FuzzClip.json", input);
    // The clip is reached through a fixed, valid controller whose single state plays it, so a
    // failure points to the clip's own bytes.
    h.WriteAsset("anim/FuzzClipController.json", R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "S",
        "states": [{"name": "S", "motion": "anim/FuzzClip.json"}]}]})");
    ResourceLoader<AnimatorController>::Load("anim/FuzzClipController.json");
}

void InputMap(FuzzHarness&, std::string_view input) {
    try {
        InputActionAsset::FromJson(input);
    } catch (const std::runtime_error&) {
    }
}

void StringTable(FuzzHarness& h, std::string_view input) {
    h.WriteAsset("strings/Fuzz.json", input);
    Localization::Reload();
    Localization::Get("Fuzz", "Title");
}

void Formatter(FuzzHarness&, std::string_view input) {
    // The input is the format string; the arguments cover text, the lowest int, a float and a huge
    // negative double. The int is written as a subtraction because 2147483648 does not fit an int.
    const std::array<FormatArg, 4> args{FormatArg("text"), FormatArg(-2147483647 - 1), FormatArg(2.5f), FormatArg(-1e300)};
    FormatWith(input, args);
}

void Preferences(FuzzHarness& h, std::string_view input) {
    h.WriteData(PlayerPrefs::FileName, input);
    // Has to follow the write, so that the reads below see the input. The final SetInt then stores
    // a value on top of whatever was accepted.
    PlayerPrefs::Reload();
    PlayerPrefs::GetInt("Level1Score");
    PlayerPrefs::GetFloat("SoundVolume");
    PlayerPrefs::GetString("Language");
    PlayerPrefs::SetInt("Level1Score", 1);
}

void GamesRecords(FuzzHarness& h, std::string_view input) {
    h.WriteData(LocalGamesClient::FileName, input);
    // Created after the file is written, so the client cannot miss it; the calls then work with
    // the records it holds.
    LocalGamesClient client;
    client.Authenticate({});
    client.ShowAchievementsUI();
    client.ShowLeaderboardUI();
    client.ReportProgress("backflip", 50.0, {});
    client.ReportScore(10, "general", {});
    client.LoadAchievements({});
    h.World().Step();
}

// Both lookups below read this table, so a new entry is enough to make a target known to the
// regression tests and the fuzzer's entry point.
constexpr FuzzTarget Targets[] = {
    {"scene", SceneFile},
    {"scene_list", SceneList},
    {"prefab", PrefabFile},
    {"animator_controller", AnimatorControllerFile},
    {"animation_clip", AnimationClipFile},
    {"input_map", InputMap},
    {"strings", StringTable},
    {"format", Formatter},
    {"preferences", Preferences},
    {"games_records", GamesRecords},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return Targets; }

// Exact match on the name; null when there is none, which callers have to check.
const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& t : Targets)
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace engine::fuzz
