#pragma once

#include <string>

namespace engine::test {

// The text a file-race writer writes: a first line naming the writer and the write, a long
// middle, and a last line, so that a file holding anything but a whole write shows.
inline std::string RaceText(const std::string& writer, long n) {
    return writer + " " + std::to_string(n) + "\n" + std::string(256 * 1024, 'x') + "\nend\n";
}

}  // namespace engine::test
