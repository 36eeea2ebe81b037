/*
 * Measures each string once per font and style at a fixed 64 pixels through the page's canvas,
 * keeps that width and scales it linearly to the requested size.
 */
#include "platform/web/WebText.h"

#include <emscripten.h>

// clang-format off
EM_JS(double, WordgameMeasureText, (const char* text, const char* font, int style, int pixels), {
    return WordgameWeb.canvas.measure(UTF8ToString(text), UTF8ToString(font), style, pixels);
});
// clang-format on

float WebTextMetrics::Width(std::string_view utf8, const FontChoice& font) {
    if (utf8.empty()) {
        return 0.0f;
    }
    auto key = std::make_tuple(font.font, font.style, std::string(utf8));
    auto found = widths_.find(key);
    if (found == widths_.end()) {
        const double width = WordgameMeasureText(std::get<2>(key).c_str(), font.font.c_str(),
                                                 static_cast<int>(font.style), kReferencePixels);
        // The cache is emptied before the insert, so `found` points at the new entry.
        if (widths_.size() > 20000) {
            widths_.clear();
        }
        found = widths_.emplace(std::move(key), static_cast<float>(width)).first;
    }
    // A cached width of 320 at font size 32 gives 320 * 32 / 64 = 160.
    return found->second * font.size / static_cast<float>(kReferencePixels);
}

float WebTextMetrics::LineHeight(const FontChoice& font) {
    return font.size * 1.2f;
}
