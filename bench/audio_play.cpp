// Cost of starting a sound on the main thread: one play call through an audio source on the
// silent device, the level sound service's step sound, and a voice on OpenAL Soft's null
// output (the real back end's path, with no sound card needed).
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"
#include "services/SoundManager.h"
#include "support/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

engine::AudioClip HalfSecond() { return engine::AudioClip("half-second", 1, 22050, std::vector<std::int16_t>(11025)); }

void PlaySourceSilent(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::test::World world;
    engine::AudioClip clip = HalfSecond();
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(&clip);
    for (auto _ : state) source->Play();
}
BENCHMARK(PlaySourceSilent);

void PlayStepSoundSilent(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::test::World world;
    game::SoundManager* sounds = game::SoundManager::Instance();
    for (auto _ : state) sounds->PlayStepSound();
}
BENCHMARK(PlayStepSoundSilent);

// OpenAL Soft on its null output, or none (the benchmark is skipped) when it opens no device.
std::unique_ptr<engine::AudioDevice> OpenAlNull(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    engine::Log::SetQuiet(true);
    auto device = engine::Audio::OpenDevice(/*headless*/ false);
    if (!dynamic_cast<engine::SilentAudioDevice*>(device.get())) return device;
    state.SkipWithError("OpenAL opened no device");
    return nullptr;
}

void PlayVoiceOpenAlNull(benchmark::State& state) {
    auto device = OpenAlNull(state);
    if (!device) return;
    engine::AudioClip clip = HalfSecond();
    auto voice = device->CreateVoice();
    voice->SetClip(&clip);
    for (auto _ : state) voice->Play();  // restarts every time
    voice->Stop();
}
BENCHMARK(PlayVoiceOpenAlNull);

// Twenty-two voices playing at once, as in a busy level, while one more restarts.
void PlayVoiceOpenAlNullBusy(benchmark::State& state) {
    auto device = OpenAlNull(state);
    if (!device) return;
    engine::AudioClip clip = HalfSecond();
    std::vector<std::unique_ptr<engine::AudioVoice>> busy;
    for (int i = 0; i < 22; ++i) {
        busy.push_back(device->CreateVoice());
        busy.back()->SetClip(&clip);
        busy.back()->SetLoop(true);
        busy.back()->Play();
    }
    auto voice = device->CreateVoice();
    voice->SetClip(&clip);
    for (auto _ : state) voice->Play();
}
BENCHMARK(PlayVoiceOpenAlNullBusy);

}  // namespace
