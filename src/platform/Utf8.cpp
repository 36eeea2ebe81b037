/*
 * Converts between UTF-8 bytes and code points. Next does all the decoding: it reads one code
 * point at a byte index and moves that index on by at least one byte, so a loop over it ends.
 * Length counts by calling Next until the text runs out, and Append goes the other way, from
 * number to bytes.
 */
#include "platform/Utf8.h"

namespace Utf8 {
// The lead byte is read without a bounds check, so `at` must be below text.size() on entry.
char32_t Next(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        // The bytes E2 82 AC start with value 2, become 0x82 after the second byte and 0x20AC
        // after the third.
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        // A cut-off sequence reads as one replacement letter, and the byte that broke it starts the next.
        if (at + static_cast<std::size_t>(i) >= text.size() ||
            (byte(at + static_cast<std::size_t>(i)) & 0xC0) != 0x80) {
            at += static_cast<std::size_t>(i);
            return 0xFFFD;
        }
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        value = (value << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return value;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    // Malformed parts count too, one for each U+FFFD that Next returns.
    for (std::size_t at = 0; at < text.size(); ++count) {
        Next(text, at);
    }
    return count;
}

void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}
} // namespace Utf8
