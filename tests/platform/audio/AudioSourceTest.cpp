/*
 * Checks how a source starts, stops, loops and times its clip, using a headless world whose device
 * keeps a list of plays. Each test gets a fresh world and source, steps frames and asks whether
 * the source still plays. The expected end is clip length divided by pitch, probed a little before
 * and a little after so that whole-frame steps cannot tip the result. What a play was started with
 * is read back from the device's list.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Time.h"
#include "platform/audio/ToneFile.h"
#include "platform/core/Resources.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A source on its own object, with a two-second clip, in a headless world.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() : _clip("two-seconds", 1, 1000, std::vector<std::int16_t>(2000)) {
        _source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        _source->SetClip(&_clip);
    }
    // Dereferences Silent() unchecked, so it relies on the world being headless; the first test
    // asserts that the pointer is there.
    engine::SilentAudioDevice& Device() { return *engine::Audio::Current().Silent(); }

    engine::test::World _world;
    AudioClip _clip;
    // Borrowed from the GameObject it was added to; the fixture never deletes it.
    AudioSource* _source;
};

TEST_F(AudioSourceTest, HeadlessEnginesPlayThroughTheSilentDevice) {
    ASSERT_NE(engine::Audio::Current().Silent(), nullptr);
    EXPECT_EQ(engine::Audio::Current().Device().Name(), "silent");
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOverPitchInRealTime) {
    struct Case { float pitch, playingAt, stoppedAt; };
    // The clip lasts 2 s, so pitch 2 ends it at 1 s and pitch 0.5 at 4 s, each probed 0.1 s either
    // side.
    for (auto c : {Case{1, 1.9f, 2.1f}, Case{2, 0.9f, 1.1f}, Case{0.5f, 3.9f, 4.1f}}) {
        _source->SetPitch(c.pitch);
        _source->Play();
        const float start = engine::Time::UnscaledTime();
        _world.StepSeconds(c.playingAt);
        EXPECT_TRUE(_source->IsPlaying()) << "pitch " << c.pitch;
        // stoppedAt counts from the play, so only the remainder is stepped: at pitch 1 about 0.2 s
        // after the first 1.9 s.
        _world.StepSeconds(c.stoppedAt - (engine::Time::UnscaledTime() - start));
        EXPECT_FALSE(_source->IsPlaying()) << "pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, TimingIgnoresTheTimeScale) {
    // Scaled time stands still at 0, so a source timed by it would still be playing after 2.1 s.
    engine::Time::SetTimeScale(0);
    _source->Play();
    _world.StepSeconds(2.1f);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheBeginning) {
    _source->Play();
    _world.StepSeconds(1.5f);
    _source->Play();
    // 3 s after the first play, which would have ended at 2 s, but only 1.5 s into the second.
    _world.StepSeconds(1.5f);
    EXPECT_TRUE(_source->IsPlaying());
    _world.StepSeconds(0.6f);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, APitchChangeWhilePlayingRetimesTheRest) {
    _source->Play();
    _world.StepSeconds(1.0f);
    _source->SetPitch(0.5f);  // one second of clip left, now two of real time
    // At half speed 1.9 s uses 0.95 s of the clip's last second; the 0.2 s below takes it past the
    // end.
    _world.StepSeconds(1.9f);
    EXPECT_TRUE(_source->IsPlaying());
    _world.StepSeconds(0.2f);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndEndsItsPassWhenUnlooped) {
    _source->SetLoop(true);
    _source->Play();
    _world.StepSeconds(9.5f);
    EXPECT_TRUE(_source->IsPlaying());
    _source->SetLoop(false);  // 1.5 s into its fifth pass
    // Four passes take 8 s of the 9.5 s, leaving 0.5 s of the fifth: 0.4 s stays inside it and 0.2
    // s more passes its end.
    _world.StepSeconds(0.4f);
    EXPECT_TRUE(_source->IsPlaying());
    _world.StepSeconds(0.2f);
    EXPECT_FALSE(_source->IsPlaying());

    _source->SetLoop(true);
    _source->Play();
    // Stop ends a loop at once, without waiting for the pass to finish.
    _source->Stop();
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, ASourceWithoutAClipNeverPlays) {
    _source->SetClip(nullptr);
    _source->SetLoop(true);
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());
    // The device records the attempt even without a clip, as an entry whose clip is null.
    ASSERT_EQ(Device().Plays().size(), 1u);
    EXPECT_EQ(Device().Plays().back().clip, nullptr);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsWhatIsPlaying) {
    _source->Play();
    AudioClip other("other", 1, 1000, std::vector<std::int16_t>(5000));
    _source->SetClip(&other);
    EXPECT_FALSE(_source->IsPlaying());
    _source->Play();
    // Past the old clip's 2 s but within the new one's 5 s, so the new length must be in use.
    _world.StepSeconds(4.0f);
    EXPECT_TRUE(_source->IsPlaying());
    // `other` is destroyed at the end of this test, before the fixture's source, which must not be
    // left pointing to it.
    _source->SetClip(&_clip);
}

TEST_F(AudioSourceTest, EveryPlayIsRecordedWithItsSettings) {
    _source->SetVolume(0.25f);
    _source->SetPitch(1.5f);
    _source->Play();
    _world.Step(3);
    _source->SetVolume(0.75f);
    _source->SetLoop(true);
    _source->Play();

    const auto& plays = Device().Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, &_clip);
    // The volume was changed after this play, so the entry must hold the value from its start.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.5f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.75f);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_NEAR(plays[1].time - plays[0].time, 3 * engine::test::World::FrameTime, 1e-5);
}

TEST_F(AudioSourceTest, AnInactiveSourceStopsAndDoesNotStart) {
    _source->Play();
    _source->gameObject().SetActive(false);
    EXPECT_FALSE(_source->IsPlaying());
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());
    // With the object active again, only the disabled component can hold the next play back.
    _source->gameObject().SetActive(true);
    _source->SetEnabled(false);
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());
    // Only the first play is recorded; the two refused ones never reach the list.
    EXPECT_EQ(Device().Plays().size(), 1u);
}

TEST_F(AudioSourceTest, SceneFieldsSetClipVolumePitchAndLoop) {
    engine::test::TempAssets assets;
    // The clip is named without its extension in the scene fields, and the file must exist before
    // the prefab is instantiated.
    engine::test::WriteToneFile(assets.Root() / "sounds/Beep.wav", 1, 1000, 100);
    assets.Write("resources/Speaker.json", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "Clip": "sounds/Beep", "Volume": 0.5, "Pitch": 1.25, "Loop": true}]})");
    engine::GameObject* speaker = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Speaker"));

    ASSERT_NE(speaker, nullptr);
    auto* source = speaker->GetComponent<AudioSource>();
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "sounds/Beep");
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.25f);
    EXPECT_TRUE(source->Loop());
    source->Play();
    EXPECT_FLOAT_EQ(Device().Plays().back().volume, 0.5f);
    EXPECT_TRUE(Device().Plays().back().loop);
}

}  // namespace
