/*
 * Decodes UTF-8 strictly, one sequence at a time, putting a replacement character wherever the
 * bytes are malformed instead of failing.
 */
#include "platform/render/Utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    constexpr char32_t Replacement = 0xFFFD;
    out.clear();
    // Each code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The lead byte gives the length and the top bits: E2 82 AC starts with length 3 and cp 2,
        // then grows to 0x82 and 0x20AC. A stray continuation byte matches no case and leaves
        // length 0.
        if ((lead & 0xE0) == 0xC0) length = 2, cp = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) length = 3, cp = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) length = 4, cp = lead & 0x07;
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < Smallest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        if (ok) {
            out.push_back(cp);
            i += length;
        } else {
            out.push_back(Replacement);
            // Skips one byte only, so a valid character after a broken lead survives: E2 41 gives
            // U+FFFD, then "A".
            ++i;
        }
    }
}

}  // namespace engine
