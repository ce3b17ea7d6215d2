#include "platform/audio/Audio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/audio/ToneFile.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool IsSilent(const engine::AudioDevice& device) { return dynamic_cast<const engine::SilentAudioDevice*>(&device) != nullptr; }

TEST(AudioDevice, HeadlessGivesTheSilentDevice) { EXPECT_TRUE(IsSilent(*engine::Audio::OpenDevice(/*headless*/ true))); }

// With no driver that can open, the service says so in one line and plays silently.
[[noreturn]] void OpenWithoutAnyDriver() {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    int lines = 0;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view) { ++lines; });
    auto device = engine::Audio::OpenDevice(/*headless*/ false);
    std::exit(IsSilent(*device) && lines == 1 ? 0 : 1);
}

// OpenAL Soft's null output needs no sound card; playback runs in real time and pitch sets
// the rate. The margins are wide and the clip short.
[[noreturn]] void PlayThroughOpenAl() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::Log::SetQuiet(true);
    auto device = engine::Audio::OpenDevice(/*headless*/ false);
    if (IsSilent(*device)) std::exit(2);
    engine::AudioClip clip("tenth", 1, 10000, std::vector<std::int16_t>(1000));  // 0.1 s
    auto fast = device->CreateVoice();
    auto slow = device->CreateVoice();
    auto empty = device->CreateVoice();
    fast->SetClip(&clip);
    slow->SetClip(&clip);
    fast->SetPitch(4);      // 25 ms
    slow->SetPitch(0.25f);  // 400 ms
    fast->Play();
    slow->Play();
    empty->Play();
    const bool started = fast->IsPlaying() && slow->IsPlaying() && !empty->IsPlaying();
    std::this_thread::sleep_for(200ms);
    const bool fastEnded = !fast->IsPlaying(), slowPlays = slow->IsPlaying();
    slow->Stop();
    std::exit(started && fastEnded && slowPlays && !slow->IsPlaying() ? 0 : 1);
}

// A clip handed to a voice while it is still decoding plays whole at the first play.
[[noreturn]] void PlayAClipStillDecoding() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::Log::SetQuiet(true);
    auto device = engine::Audio::OpenDevice(/*headless*/ false);
    if (IsSilent(*device)) std::exit(2);
    const auto file = std::filesystem::temp_directory_path() / ("athlete-decoding-" + std::to_string(getpid()) + ".ogg");
    engine::test::WriteToneFile(file, 2, 44100, 22050, SF_FORMAT_OGG | SF_FORMAT_VORBIS);  // 0.5 s
    auto clip = engine::AudioClip::DecodeInBackground(file, "tone");
    auto voice = device->CreateVoice();
    voice->SetClip(clip.get());
    voice->Play();
    const bool playing = voice->IsPlaying();
    std::filesystem::remove(file);
    std::exit(playing && clip->Frames() == 22050 ? 0 : 1);
}

// OpenAL reads its driver list once per process, so each of these runs in a fresh one.
TEST(AudioDeviceDeathTest, WithoutASoundDeviceTheGameFallsBackToSilenceWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenWithoutAnyDriver(), testing::ExitedWithCode(0), "");
}

TEST(AudioDeviceDeathTest, OpenAlPlaysClipsAtTheirPitch) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayThroughOpenAl(), testing::ExitedWithCode(0), "");
}

TEST(AudioDeviceDeathTest, OpenAlPlaysAClipThatWasStillDecoding) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayAClipStillDecoding(), testing::ExitedWithCode(0), "");
}

}  // namespace
