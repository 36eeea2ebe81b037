/*
 * Measures text by adding a fixed em width for each code point, then scaling by font size and
 * weight.
 */
#include "platform/headless/HeadlessText.h"

#include "platform/Utf8.h"

float HeadlessTextMetrics::Width(std::string_view utf8, const FontChoice& font) {
    float ems = 0.0f;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t c = Utf8::Next(utf8, at);
        if (c == U' ') {
            // The order matters: I, M and W get their own widths before the general test for
            // capitals.
            ems += 0.28f;
        } else if (c == U'i' || c == U'l' || c == U'j' || c == U'!' || c == U'.' || c == U',' || c == U'\'' ||
                   c == U'I' || c == U'í' || c == U'ì' || c == U'ï' || c == U'î') {
            ems += 0.26f;
        } else if (c == U'm' || c == U'w' || c == U'M' || c == U'W') {
            ems += 0.85f;
        } else if (c >= U'A' && c <= U'Z') {
            ems += 0.68f;
        } else {
            // Digits, other lower-case letters and anything outside the lists land here.
            ems += 0.56f;
        }
    }
    const float bold = font.style == FontStyle::Bold || font.style == FontStyle::BoldAndItalic ? 1.05f : 1.0f;
    // "Wil" is 0.85 + 0.26 + 0.26 = 1.37 em: 27.4 wide at size 20, about 28.8 in bold.
    return ems * font.size * bold;
}

float HeadlessTextMetrics::LineHeight(const FontChoice& font) {
    return font.size * 1.2f;
}
