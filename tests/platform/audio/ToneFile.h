#pragma once

#include <filesystem>

namespace engine::test {

// Writes `frames` frames of a 440 Hz tone (peak 10000) as a sound file in libsndfile's
// `format` (WAV unless given), making folders as needed.
void WriteToneFile(const std::filesystem::path& file, int channels, int rate, int frames, int format = 0);

}  // namespace engine::test
