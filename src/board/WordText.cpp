/*
 * Converts words between UTF-8 and 16-bit letters and changes their case. The string versions
 * decode with ToUtf16, map letter by letter and encode with ToUtf8, so a letter is one char16_t
 * and surrogate pairs do not occur. Malformed input turns into U+FFFD instead of failing. No state
 * is kept between calls.
 */
#include "board/WordText.h"

namespace {
constexpr char16_t kReplacement = u'\uFFFD';

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
} // namespace

namespace WordText {
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Each byte yields at most one unit, so the byte count is enough room.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A lead byte at index 2 of a 3-byte text that needs one more byte gives 3 >= 3 and stops
        // here, which keeps the loop below inside the text.
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) {
            // Truncated sequence at the end of the text.
            out.push_back(kReplacement);
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if (!IsContinuation(next)) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(kReplacement);
            // Steps over the lead byte alone, so the byte that broke the sequence is examined
            // again as a possible lead.
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Four-byte sequences are replaced whatever their value, because their characters do not
        // fit one char16_t; the whole sequence becomes a single U+FFFD.
        const bool overlong = (extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) || (extra == 3);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        out.push_back(overlong || surrogate ? kReplacement : static_cast<char16_t>(code));
    }
    return out;
}

std::string ToUtf8(char16_t letter) {
    std::string out;
    const auto code = static_cast<unsigned>(letter);
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // For 0xE9 this gives 0xC3, and the next line gives 0xA9.
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t letter : text) {
        out += ToUtf8(letter);
    }
    return out;
}

char16_t ToUpper(char16_t c) {
    if (c >= u'a' && c <= u'z') {
        return static_cast<char16_t>(c - 0x20);
    }
    // 0xF7 is the division sign, which sits among the lowercase letters but has no case. 0xDF lies
    // below the range and stays as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return static_cast<char16_t>(c - 0x20);
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A pairs its letters upper then lower, with two runs offset by one.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        // Here the even code is the uppercase one: 0x161 becomes 0x160.
        return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        // In these runs the odd code is uppercase: 0x13A becomes 0x139.
        return (c & 1) ? c : static_cast<char16_t>(c - 1);
    }
    return c;
}

char16_t ToLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') {
        return static_cast<char16_t>(c + 0x20);
    }
    // Mirrors ToUpper; 0xD7 is the multiplication sign and must stay unchanged.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<char16_t>(c + 0x20);
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return (c & 1) ? c : static_cast<char16_t>(c + 1);
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    }
    return c;
}

std::string ToUpper(std::string_view utf8) {
    std::u16string text = ToUtf16(utf8);
    for (char16_t& c : text) {
        c = ToUpper(c);
    }
    return ToUtf8(text);
}

std::string ToLower(std::string_view utf8) {
    std::u16string text = ToUtf16(utf8);
    for (char16_t& c : text) {
        c = ToLower(c);
    }
    return ToUtf8(text);
}

// Counts decoded letters, not bytes: a two-byte 0xE9 counts as 1.
int Length(std::string_view utf8) {
    return static_cast<int>(ToUtf16(utf8).size());
}
} // namespace WordText
