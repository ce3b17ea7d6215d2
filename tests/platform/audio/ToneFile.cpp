/*
 * Synthesises a sine wave in memory and writes it through libsndfile, with the same sample on
 * every channel of a frame.
 */
#include "ToneFile.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <vector>

namespace engine::test {

void WriteToneFile(const std::filesystem::path& file, int channels, int rate, int frames, int format) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format ? format : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // A failure here returns from this function only; the caller carries on.
    ASSERT_NE(out, nullptr) << file << ": " << sf_strerror(nullptr);
    std::vector<short> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i) * channels + c] = static_cast<short>(10000 * std::sin(i * 2 * M_PI * 440 / rate));
    // Counts frames, not samples: 100 stereo frames take 200 shorts from the buffer.
    sf_writef_short(out, samples.data(), frames);
    sf_close(out);
}

}  // namespace engine::test
