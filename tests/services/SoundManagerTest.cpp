/*
 * Drives the sound service on the silent audio device, which records what was played, and checks
 * clips, pitches, volumes and the callback after the death music. The order of the AudioSource
 * components is the contract: a sound is found by its slot number, and the steps take slots 7 to
 * 14. Time moves when the World is stepped, so waits are tested by stepping to just before and
 * just after the clip's end. Most tests share a fixture that creates the service and counts
 * callbacks. Two create it themselves, because they have to prepare the stored volume or the
 * template first.
 */
#include "platform/app/Random.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/SoundManager.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;
using game::SoundManager;

// The level's sound service made from the real template, with its 22 sources.
class SoundManagerTest : public testing::Test {
protected:
    // The World member is complete before this body runs, so the service is created inside it. The
    // counting handler is added first and therefore runs before handlers that a test adds.
    SoundManagerTest() {
        _sounds = SoundManager::Instance();
        _sources = _sounds->GetComponents<AudioSource>();
        _sounds->MusicDeathOnFinishedCallback().AddListener([this] { ++_deathMusicEnds; });
    }
    // An index past the end throws from at(), so a missing source fails the test instead of
    // reading stray memory.
    AudioSource& Slot(int i) { return *_sources.at(static_cast<size_t>(i)); }
    const std::vector<engine::AudioPlayRecord>& Plays() { return engine::Audio::Current().Silent()->Plays(); }
    bool IsStep(int slot) const { return slot >= 7 && slot <= 14; }

    engine::test::World _world;
    SoundManager* _sounds;
    std::vector<AudioSource*> _sources;
    int _deathMusicEnds = 0;
};

TEST_F(SoundManagerTest, TheTemplateGivesEverySlotItsSound) {
    ASSERT_EQ(_sources.size(), 22u);
    const char* clips[] = {"AmbientCity", "AmbientForest", "MusicDeath", "ImpactFall", "ImpactHit", "SloppyLanding",
                           "Spawn", "Step1", "Step2", "Step3", "Step4", "Step5", "Step6", "Step7", "Step8", "Swish",
                           "SloMoIn", "SloMoOut", "WaterSplash", "MultiFlip", "ScratchSuccess", "Boom"};
    for (int i = 0; i < 22; ++i) {
        // ASSERT, because the next line uses the clip.
        ASSERT_NE(Slot(i).Clip(), nullptr) << i;
        EXPECT_EQ(Slot(i).Clip()->Name(), std::string("sounds/") + clips[i]) << i;
        // Just the two ambient sounds loop.
        EXPECT_EQ(Slot(i).Loop(), i < 2) << clips[i];
    }
    // The tests below step by one second or by half the clip and expect the music to be still
    // playing, so the clip can't be very short.
    EXPECT_GT(Slot(2).Clip()->Length(), 2.0f);
    EXPECT_LT(Slot(2).Clip()->Length(), 8.0f);
    EXPECT_EQ(_sounds->gameObject().Name(), "SoundManager");
}

TEST_F(SoundManagerTest, EachOperationPlaysItsSlot) {
    // Lambdas, not member pointers: GCC's alignment sanitizer misreads calls through those.
    struct Case { std::function<void(SoundManager&)> play; int slot; };
    const Case cases[] = {{&SoundManager::PlayAmbientCitySound, 0}, {&SoundManager::PlayAmbientForestSound, 1},
                          {&SoundManager::PlaySlopySound, 5},       {&SoundManager::PlaySpawnSound, 6},
                          {&SoundManager::PlaySloMoInSound, 16},    {&SoundManager::PlaySloMoOutSound, 17},
                          {&SoundManager::PlayWaterJumpSound, 18},  {&SoundManager::PlayMultiFlipSound, 19},
                          {&SoundManager::PlayScratchSuccessSound, 20}, {&SoundManager::PlayBoomSound, 21}};
    // The latest play record must carry the slot's own clip at normal pitch. Footsteps, swish,
    // impacts and the death music have their own tests, as they involve chance, pitch or a wait.
    for (const Case& c : cases) {
        c.play(*_sounds);
        EXPECT_TRUE(Slot(c.slot).IsPlaying()) << c.slot;
        EXPECT_EQ(Plays().back().clip, Slot(c.slot).Clip()) << c.slot;
        EXPECT_FLOAT_EQ(Plays().back().pitch, 1.0f) << c.slot;
    }
    _sounds->StopAmbientCitySound();
    _sounds->StopAmbientForestSound();
    EXPECT_FALSE(Slot(0).IsPlaying());
    EXPECT_FALSE(Slot(1).IsPlaying());
}

TEST_F(SoundManagerTest, TheStepSourcesPlayAtHalfTheVolume) {
    // Going to 0 and back to 1 shows that the steps' half is taken from the new volume. If it were
    // scaled from the source's last volume, it would stay at 0.
    for (float volume : {0.8f, 0.0f, 1.0f}) {
        _sounds->SetVolume(volume);
        for (int i = 0; i < 22; ++i) EXPECT_FLOAT_EQ(Slot(i).Volume(), IsStep(i) ? volume * 0.5f : volume) << i;
    }
}

// Doesn't use the fixture, whose constructor would create the service before the volume could be
// stored.
TEST(SoundManager, TheStoredVolumeAppliesWhenTheServiceIsMade) {
    engine::test::World world;
    engine::PlayerPrefs::SetFloat("SoundVolume", 0.6f);
    auto sources = SoundManager::Instance()->GetComponents<AudioSource>();
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(sources[7]->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(sources[21]->Volume(), 0.6f);
}

TEST_F(SoundManagerTest, FootstepsDrawAmongTheEightSteps) {
    // A fixed seed makes the draws repeatable. With 200 even draws among eight steps, missing one
    // is practically impossible.
    engine::Random::InitState(7);
    std::set<const engine::AudioClip*> played;
    for (int i = 0; i < 200; ++i) {
        _sounds->PlayStepSound();
        played.insert(Plays().back().clip);
        EXPECT_FLOAT_EQ(Plays().back().volume, 0.5f);
    }
    std::set<const engine::AudioClip*> steps;
    for (int i = 7; i <= 14; ++i) steps.insert(Slot(i).Clip());
    // Equal sets mean that no step is left out and no other clip is played.
    EXPECT_EQ(played, steps);
}

TEST_F(SoundManagerTest, TheSwishPitchVariesWithinItsRange) {
    engine::Random::InitState(11);
    // Both start outside the range, so the first draw replaces them.
    float lowest = 2, highest = 0;
    for (int i = 0; i < 300; ++i) {
        _sounds->PlaySwishSound();
        ASSERT_EQ(Plays().back().clip, Slot(15).Clip());
        const float pitch = Plays().back().pitch;
        EXPECT_GE(pitch, 0.85f);
        EXPECT_LE(pitch, 1.15f);
        EXPECT_FLOAT_EQ(Slot(15).Pitch(), pitch);
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    // The draws must come near both ends, so a constant or narrow pitch fails. With an even
    // spread, 0.02 of the 0.3 range is hit about once in 15 draws.
    EXPECT_LT(lowest, 0.87f);
    EXPECT_GT(highest, 1.13f);
    for (int i = 0; i < 22; ++i) {
        if (i == 15) continue;
        EXPECT_FLOAT_EQ(Slot(i).Pitch(), 1.0f) << i;
    }
}

TEST_F(SoundManagerTest, ImpactPitchesStayUntilTheNextImpact) {
    _sounds->PlayImpactFallSound(0.4f);
    _sounds->PlayImpactHitSound(1.3f);
    EXPECT_FLOAT_EQ(Plays()[0].pitch, 0.4f);
    EXPECT_EQ(Plays()[0].clip, Slot(3).Clip());
    EXPECT_FLOAT_EQ(Plays()[1].pitch, 1.3f);
    EXPECT_EQ(Plays()[1].clip, Slot(4).Clip());
    _sounds->PlayBoomSound();
    // Neither another sound nor thirty steps of time may reset the pitches. They stay on the
    // sources of slots 3 and 4 until the next impact overwrites them.
    _world.Step(30);
    EXPECT_FLOAT_EQ(Slot(3).Pitch(), 0.4f);
    EXPECT_FLOAT_EQ(Slot(4).Pitch(), 1.3f);
    _sounds->PlayImpactFallSound(0.9f);
    EXPECT_FLOAT_EQ(Slot(3).Pitch(), 0.9f);
}

TEST_F(SoundManagerTest, TheDeathMusicCallsBackOnceWhenItHasPlayedOut) {
    const float length = Slot(2).Clip()->Length();
    // The fixture's handler has already raised the count to 1 when this one runs, which checks the
    // order. One ending therefore counts 2.
    _sounds->MusicDeathOnFinishedCallback().AddListener([this] { EXPECT_EQ(_deathMusicEnds, 1); ++_deathMusicEnds; });
    _sounds->PlayMusicDeathSound();
    // The margin of 0.1 seconds on either side of the end leaves room for the length of a frame.
    _world.StepSeconds(length - 0.1f);
    EXPECT_EQ(_deathMusicEnds, 0);
    _world.StepSeconds(0.2f);
    EXPECT_EQ(_deathMusicEnds, 2);  // both handlers, in the order added
    // A further full length passes to show that the wait doesn't repeat.
    _world.StepSeconds(length);
    EXPECT_EQ(_deathMusicEnds, 2);
}

TEST_F(SoundManagerTest, ASecondDeathMusicRestartsTheWaitWithOneCallback) {
    const float length = Slot(2).Clip()->Length();
    _sounds->PlayMusicDeathSound();
    _world.StepSeconds(length / 2);
    _sounds->PlayMusicDeathSound();
    // For a clip of 4 seconds this reaches 5.9 seconds after the first start. The first wait would
    // have ended at 4, so a count of 0 proves that the replay cancelled it.
    _world.StepSeconds(length - 0.1f);
    EXPECT_EQ(_deathMusicEnds, 0);
    EXPECT_TRUE(Slot(2).IsPlaying());
    _world.StepSeconds(0.2f);
    EXPECT_EQ(_deathMusicEnds, 1);
    _world.StepSeconds(length);
    EXPECT_EQ(_deathMusicEnds, 1);
}

TEST_F(SoundManagerTest, StoppingTheWaitKeepsTheMusicAndDropsTheCallback) {
    _sounds->StopMusicDeathCoroutine();  // no wait running: nothing happens
    _sounds->PlayMusicDeathSound();
    _world.StepSeconds(1);
    _sounds->StopMusicDeathCoroutine();
    EXPECT_TRUE(Slot(2).IsPlaying());
    // Well past the end of the clip: the music finishes by itself, and the dropped wait stays
    // silent.
    _world.StepSeconds(Slot(2).Clip()->Length() + 1);
    EXPECT_FALSE(Slot(2).IsPlaying());
    EXPECT_EQ(_deathMusicEnds, 0);
}

TEST_F(SoundManagerTest, ADeathMusicWithoutAClipCallsBackAtTheFirstCheck) {
    Slot(2).SetClip(nullptr);
    _sounds->PlayMusicDeathSound();
    // No time has been stepped yet, so the callback ran inside PlayMusicDeathSound itself. Callers
    // have to expect their handlers to run before the call returns.
    EXPECT_EQ(_deathMusicEnds, 1);
    _world.Step(5);
    EXPECT_EQ(_deathMusicEnds, 1);
}

TEST_F(SoundManagerTest, AHandlerThatReplaysTheMusicStartsAWaitThatCanBeStopped) {
    Slot(2).SetClip(nullptr);
    bool replayed = false;
    _sounds->MusicDeathOnFinishedCallback().AddListener([&] {
        // Without this flag, the end of the replayed music would start it again.
        if (replayed) return;
        replayed = true;
        Slot(2).SetClip(engine::Resources::Load<engine::AudioClip>("sounds/MusicDeath"));
        _sounds->PlayMusicDeathSound();
    });
    // The empty slot makes the first wait end inside this call, and the handler starts a second
    // wait before the call returns.
    _sounds->PlayMusicDeathSound();
    EXPECT_EQ(_deathMusicEnds, 1);
    // Has to reach the second wait. If the outer call forgot it on returning, the stop would do
    // nothing and the count would later become 2.
    _sounds->StopMusicDeathCoroutine();
    _world.StepSeconds(Slot(2).Clip()->Length() + 1);
    EXPECT_EQ(_deathMusicEnds, 1);
}

TEST_F(SoundManagerTest, InstanceReturnsTheRegisteredServiceAndASecondOneRemovesItself) {
    EXPECT_EQ(SoundManager::Instance(), _sounds);
    auto* second = engine::GameObject::Create("Another")->AddComponent<SoundManager>();
    // A Ref turns false once its object is destroyed, so it can be tested after the step, where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> secondObject = &second->gameObject();
    _world.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SoundManager::Instance(), _sounds);
}

TEST_F(SoundManagerTest, ANewLevelSceneGetsANewServiceWithoutTheOldHandlers) {
    engine::Ref<SoundManager> first = _sounds;
    engine::SceneManager::LoadScene("HomeScene");
    // The old service is gone as soon as the scene is loaded, with no step in between.
    EXPECT_FALSE(first);
    SoundManager* next = SoundManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->MusicDeathOnFinishedCallback().Empty());
    // Without a clip the callback comes at once, so the old handler would be counted here if it
    // had been carried over.
    next->GetComponents<AudioSource>()[2]->SetClip(nullptr);
    next->PlayMusicDeathSound();
    EXPECT_EQ(_deathMusicEnds, 0);
}

TEST_F(SoundManagerTest, TheWaitEndsWithoutCallbackWhenTheServiceIsDeactivated) {
    _sounds->PlayMusicDeathSound();
    // Lets the wait run for a frame before the object is switched off. Deactivation then ends it
    // for good, without calling the handlers.
    _world.Step();
    _sounds->gameObject().SetActive(false);
    _world.StepSeconds(Slot(2).Clip()->Length() + 1);
    EXPECT_EQ(_deathMusicEnds, 0);
}

TEST(SoundManager, ATemplateShortOfSourcesIsReportedAndItsMissingSoundsStaySilent) {
    engine::test::World world;
    engine::test::TempAssets assets;
    // The template is written before the first Instance() call, which reads it. Its two sources
    // fill slots 0 and 1, so the sounds played below have none.
    assets.Write("resources/SoundManager.json", R"({"name": "SoundManager", "components": [
        {"type": "SoundManager"}, {"type": "AudioSource"}, {"type": "AudioSource"}]})");
    // Capturing starts before the service is created, since the shortage is reported at that
    // point, as one error.
    engine::test::LogCapture errors(engine::LogLevel::Error);
    SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("2 audio sources of 22"), std::string::npos) << errors.lines[0];
    // Slot 21, the steps and slot 2 are all absent here. The test passes if these calls return
    // without a crash.
    sounds->PlayBoomSound();
    sounds->PlayStepSound();
    sounds->SetVolume(0.5f);
    sounds->PlayMusicDeathSound();
}

}  // namespace
