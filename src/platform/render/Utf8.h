#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points; a malformed sequence gives U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, replacing what it held and keeping its capacity.
void DecodeUtf8(std::string_view text, std::u32string& out);

}  // namespace engine
