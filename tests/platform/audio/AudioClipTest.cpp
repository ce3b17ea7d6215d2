/*
 * Checks the two ways to get a sound. Decode reads a file at once and returns null with an error
 * text, while Resources::Load finds a clip by asset path and reports to the log. Through Load, a
 * path with no file gives null, but a file that cannot be decoded gives a silent clip. The tests
 * write tone files into temporary assets first, with lengths and layouts chosen so that a mix-up
 * shows.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/ToneFile.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;

TEST(AudioClip, DecodesWavAndOggWithTheirLayout) {
    engine::test::TempAssets assets;
    struct Case { const char* file; int format, channels, rate, frames; };
    // Frames count per channel, so length is frames over rate whatever the layout: 44100 / 22050
    // is 2 s, and the stereo file's 11025 / 44100 is 0.25 s.
    for (auto c : {Case{"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 44100},
                   Case{"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 11025},
                   Case{"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 22050}}) {
        const auto file = assets.Root() / c.file;
        engine::test::WriteToneFile(file, c.channels, c.rate, c.frames, c.format);
        std::string error;
        auto clip = AudioClip::Decode(file, c.file, error);
        ASSERT_NE(clip, nullptr) << c.file << ": " << error;
        EXPECT_EQ(clip->Channels(), c.channels) << c.file;
        EXPECT_EQ(clip->Frequency(), c.rate) << c.file;
        EXPECT_EQ(clip->Frames(), c.frames) << c.file;
        EXPECT_NEAR(clip->Length(), static_cast<float>(c.frames) / c.rate, 1e-4) << c.file;
        // Samples keep an integer scale, with the tone peaking near 10000. The margin of 600
        // leaves room for Vorbis, which does not reproduce samples exactly.
        EXPECT_NEAR(*std::max_element(clip->Samples().begin(), clip->Samples().end()), 10000, 600) << c.file;
    }
}

TEST(AudioClip, RefusesFilesItCannotPlay) {
    engine::test::TempAssets assets;
    assets.Write("noise.wav", "this is not a sound");
    // A proper WAV file with too many channels, so the refusal must come from the layout and the
    // error has to say so.
    engine::test::WriteToneFile(assets.Root() / "surround.wav", 6, 22050, 100);
    std::string error;
    EXPECT_EQ(AudioClip::Decode(assets.Root() / "noise.wav", "noise", error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(AudioClip::Decode(assets.Root() / "surround.wav", "surround", error), nullptr);
    EXPECT_NE(error.find("6 channels"), std::string::npos) << error;
    EXPECT_EQ(AudioClip::Decode(assets.Root() / "absent.wav", "absent", error), nullptr);
}

TEST(AudioClip, LoadsByPathPreferringOggAndLogsWhatIsMissing) {
    engine::test::TempAssets assets;
    // The two files differ in length, 2205 frames against 100, so the frame count tells which one
    // was loaded.
    engine::test::WriteToneFile(assets.Root() / "sounds/Both.ogg", 1, 22050, 2205, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    engine::test::WriteToneFile(assets.Root() / "sounds/Both.wav", 1, 22050, 100);
    engine::test::WriteToneFile(assets.Root() / "sounds/Only.wav", 1, 22050, 100);
    engine::test::LogCapture errors(engine::LogLevel::Error);

    const AudioClip* both = engine::Resources::Load<AudioClip>("sounds/Both");
    // An extension in the path picks that file and overrides the preference for ogg.
    const AudioClip* wav = engine::Resources::Load<AudioClip>("sounds/Both.wav");
    const AudioClip* only = engine::Resources::Load<AudioClip>("sounds/Only");
    const AudioClip* missing = engine::Resources::Load<AudioClip>("sounds/Missing");

    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Frames(), 2205);
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->Frames(), 100);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(missing, nullptr);
    // One line in total means that falling back from ogg to wav for Only is not an error; just the
    // missing sound is reported, under its ogg name.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("sounds/Missing.ogg"), std::string::npos) << errors.lines[0];
}

// Many clips at once, read back in the opposite order: the first ones asked for are ones the
// decoding thread has not reached, so the reader decodes them itself; the last ones it has.
TEST(AudioClip, ClipsDecodedInTheBackgroundHoldTheSamplesOfTheFile) {
    engine::test::TempAssets assets;
    std::vector<const AudioClip*> clips;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "sounds/Tone" + std::to_string(i);
        // Channels alternate between one and two and lengths run from 2000 to 13500 frames, so a
        // clip that received another's samples would be noticed.
        engine::test::WriteToneFile(assets.Root() / (name + ".ogg"), 1 + i % 2, 22050, 2000 + 500 * i, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        clips.push_back(engine::Resources::Load<AudioClip>(name));
        ASSERT_NE(clips.back(), nullptr) << name;
    }
    for (int i = 23; i >= 0; --i) {
        std::string error;
        // Decoded on the spot as the reference. Both sides read the same file, so the samples can
        // be compared exactly even though ogg is lossy.
        const auto now = AudioClip::Decode(assets.Root() / ("sounds/Tone" + std::to_string(i) + ".ogg"), "now", error);
        ASSERT_NE(now, nullptr) << error;
        EXPECT_EQ(clips[i]->Name(), "sounds/Tone" + std::to_string(i));
        EXPECT_EQ(clips[i]->Channels(), 1 + i % 2) << i;
        EXPECT_EQ(clips[i]->Frequency(), 22050) << i;
        EXPECT_EQ(clips[i]->Frames(), 2000 + 500 * i) << i;
        // Comparing inside EXPECT_TRUE keeps a failure to the clip's index instead of printing
        // thousands of samples.
        EXPECT_TRUE(clips[i]->Samples() == now->Samples()) << i;
    }
}

TEST(AudioClip, AFileThatCannotBeReadLoadsAsSilenceSaidOnceWhenUsed) {
    engine::test::TempAssets assets;
    assets.Write("sounds/Noise.wav", "this is not a sound");
    engine::test::LogCapture errors(engine::LogLevel::Error);
    const AudioClip* noise = engine::Resources::Load<AudioClip>("sounds/Noise");
    // The file exists, so the caller gets a usable clip with no frames, unlike a path that matches
    // nothing.
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise->Frames(), 0);
    EXPECT_EQ(noise->Length(), 0);
    EXPECT_TRUE(noise->Samples().empty());
    // Frames, Length and Samples have each been asked for by now, and the failure is still logged
    // only once.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("sounds/Noise"), std::string::npos) << errors.lines[0];
}

TEST(AudioClip, AFieldNamingAMissingSoundFailsThePrefabWithItsPath) {
    engine::test::World world;
    engine::test::TempAssets assets;
    // The first source has a null clip, which is allowed, so the error has to point at index 1 and
    // not at the first Clip field.
    assets.Write("resources/Speaker.json", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "Clip": null},
        {"type": "AudioSource", "Clip": "sounds/Nowhere"}]})");
    std::string error;
    // Keeps only error lines that mention the prefab, so other messages cannot stand in for the
    // expected one. The lambda refers to a local string, so the old sink must return before the
    // test ends.
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error && line.find("Speaker") != std::string_view::npos) error = line;
    });
    engine::GameObject* speaker = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Speaker"));
    engine::Log::SetSink(std::move(previous));

    // One bad field fails the whole prefab; no partly built object is returned.
    EXPECT_EQ(speaker, nullptr);
    EXPECT_NE(error.find("resources/Speaker.json"), std::string::npos) << error;
    EXPECT_NE(error.find("components/1/Clip"), std::string::npos) << error;
    EXPECT_NE(error.find("sounds/Nowhere"), std::string::npos) << error;
}

}  // namespace
