/*
 * Converts words between UTF-8 and 16-bit units and changes case by arithmetic on code ranges. The
 * string forms of the case functions, Length and VerseWordKey all decode through ToUtf16 first, so
 * they share its rule that an unusable character becomes one replacement letter. No state is kept
 * between calls.
 */
#include "level/WordText.h"

#include "platform/Utf8.h"

namespace {
constexpr char16_t kReplacement = u'\uFFFD';
} // namespace

namespace WordText {
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t code = Utf8::Next(utf8, at);
        const std::size_t bytes = at - start;
        // Board letters are single 16-bit units: overlong forms, surrogates and
        // letters beyond the basic plane become the replacement letter.
        const bool overlong = (bytes == 2 && code < 0x80) || (bytes == 3 && code < 0x800);
        const bool unusable = overlong || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF);
        out.push_back(unusable ? kReplacement : static_cast<char16_t>(code));
    }
    return out;
}

std::string ToUtf8(char16_t letter) {
    std::string out;
    Utf8::Append(out, letter);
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
    // 0xF7 is the division sign, which sits among the lower-case letters. ß (0xDF) lies just below
    // the range and stays unchanged.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return static_cast<char16_t>(c - 0x20);
    }
    // The capital of ÿ lies in Latin Extended-A, out of reach of the 0x20 offset.
    if (c == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A pairs its letters upper then lower, with two runs offset by one.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        // Odd codes are lower case here: œ 0x153 becomes 0x152.
        return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        // Here even codes are the lower ones: ž 0x17E becomes 0x17D.
        return (c & 1) ? c : static_cast<char16_t>(c - 1);
    }
    return c;
}

char16_t ToLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') {
        return static_cast<char16_t>(c + 0x20);
    }
    // 0xD7 is the multiplication sign and has no lower case.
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

int Length(std::string_view utf8) {
    return static_cast<int>(ToUtf16(utf8).size());
}

bool IsLetter(char16_t c) {
    // Neither case function changes ß, so it has to be named.
    return c == u'\u00DF' || ToUpper(c) != c || ToLower(c) != c;
}

std::string ShownUpper(std::string_view upper) {
    std::string shown;
    shown.reserve(upper.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        // ß takes two bytes in UTF-8, so a match also skips the second one. Other bytes are copied
        // singly, which keeps longer characters intact.
        if (upper.compare(i, 2, "\u00DF") == 0) {
            shown += "\u1E9E";
            ++i;
        } else {
            shown += upper[i];
        }
    }
    return shown;
}

std::string VerseWordKey(std::string_view token) {
    const std::u16string text = ToUtf16(token);
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Only the ends are trimmed, digits included: "don't," gives "DON'T". A token without letters
    // gives an empty key.
    while (begin < end && !IsLetter(text[begin])) {
        ++begin;
    }
    while (end > begin && !IsLetter(text[end - 1])) {
        --end;
    }
    std::u16string key = text.substr(begin, end - begin);
    for (char16_t& c : key) {
        c = ToUpper(c);
    }
    return ToUtf8(key);
}
} // namespace WordText
