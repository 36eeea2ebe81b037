/*
 * Breaks text into lines that fit a width, places them in a box by alignment and adds one draw
 * command for each line that is not blank. All measures come from the current TextMetrics.
 * LaidOutLines caches the broken lines for the wrapped height, the end rectangles and Emit, so
 * these agree on the breaks for a given width. The y axis points up: a text's top is its largest
 * y, and later lines subtract from it.
 */
#include "platform/Text.h"

#include "platform/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// No front end installed: text takes no width, lines their font size.
class NoMetrics : public TextMetrics {
public:
    float Width(std::string_view, const FontChoice&) override { return 0.0f; }
    float LineHeight(const FontChoice& font) override { return font.size * 1.2f; }
};

std::shared_ptr<TextMetrics>& CurrentMetrics() {
    static std::shared_ptr<TextMetrics> metrics = std::make_shared<NoMetrics>();
    return metrics;
}
std::uint64_t generation = 1;
} // namespace

TextMetrics& TextMetrics::Current() {
    return *CurrentMetrics();
}

// Null brings NoMetrics back, so Current has an object to return. The new generation makes lines
// measured with the old metrics stale.
void TextMetrics::SetCurrent(std::shared_ptr<TextMetrics> metrics) {
    CurrentMetrics() = metrics ? std::move(metrics) : std::make_shared<NoMetrics>();
    ++generation;
}

std::uint64_t TextMetrics::Generation() {
    return generation;
}

namespace TextLayout {
namespace {
// Fills each line with as many words as fit. With letters and spaces 10 wide and a wrap width of
// 50, "aa bb cc" gives "aa bb" (50) and "cc", as all three would take 80. A wrap width of 0 or
// less means no wrapping.
void BreakParagraph(std::string_view paragraph, const FontChoice& font, float wrapWidth, std::vector<Line>& lines) {
    TextMetrics& metrics = TextMetrics::Current();
    if (wrapWidth <= 0.0f) {
        lines.push_back({std::string(paragraph), metrics.Width(paragraph, font)});
        return;
    }
    std::string current;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        // The next word with the spaces before it.
        std::size_t wordStart = at;
        while (wordStart < paragraph.size() && paragraph[wordStart] == ' ') {
            ++wordStart;
        }
        std::size_t wordEnd = paragraph.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) {
            wordEnd = paragraph.size();
        }
        const std::string_view spaces = paragraph.substr(at, wordStart - at);
        const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        at = wordEnd;
        std::string candidate = current;
        candidate.append(spaces).append(word);
        // The first word is taken even when too wide; the loop below then cuts it.
        if (current.empty() || metrics.Width(candidate, font) <= wrapWidth) {
            current = std::move(candidate);
        } else {
            lines.push_back({current, metrics.Width(current, font)});
            // The spaces at the break are left out of both lines.
            current = std::string(word);
        }
        // A word wider than the line breaks between letters.
        while (metrics.Width(current, font) > wrapWidth && Utf8::Length(current) > 1) {
            std::size_t cut = 0;
            std::size_t next = 0;
            // The first letter is taken unmeasured, so each cut removes at least one and the loop
            // ends even when a single letter is too wide. With letters 10 wide and a limit of 25,
            // "abcde" becomes "ab", "cd" and "e".
            Utf8::Next(current, next);
            do {
                cut = next;
                if (next >= current.size()) {
                    break;
                }
                Utf8::Next(current, next);
            } while (metrics.Width(std::string_view(current).substr(0, next), font) <= wrapWidth);
            lines.push_back({current.substr(0, cut), metrics.Width(std::string_view(current).substr(0, cut), font)});
            current.erase(0, cut);
        }
    }
    // Runs for an empty paragraph too, which keeps blank lines in the count.
    lines.push_back({current, metrics.Width(current, font)});
}
} // namespace

// A line break at the very end adds an empty last line: "a\n" gives two. A "\r" before the break
// is dropped, so both styles of line ending give the same lines.
std::vector<Line> Lines(std::string_view text, const FontChoice& font, float wrapWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        BreakParagraph(paragraph, font, wrapWidth, lines);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}
} // namespace TextLayout

const std::vector<TextLayout::Line>& Text::LaidOutLines(float width) const {
    // At least 1, because 0 would turn wrapping off and a box without width would get one long
    // line.
    const float wrapWidth = wrap ? std::max(width, 1.0f) : 0.0f;
    // Everything the layout depends on is compared here; a new input must join both this test and
    // the copies below, or old lines would stay.
    if (cachedText_ != text || cachedFont_ != font || cachedSize_ != fontSize || cachedStyle_ != fontStyle ||
        cachedWidth_ != wrapWidth || cachedWrap_ != wrap || cachedGeneration_ != TextMetrics::Generation()) {
        // Empty text has no lines here, whereas Lines would return one blank line.
        lines_ = text.empty() ? std::vector<TextLayout::Line>{} : TextLayout::Lines(text, Choice(), wrapWidth);
        cachedText_ = text;
        cachedFont_ = font;
        cachedSize_ = fontSize;
        cachedStyle_ = fontStyle;
        cachedWidth_ = wrapWidth;
        cachedWrap_ = wrap;
        cachedGeneration_ = TextMetrics::Generation();
    }
    return lines_;
}

float Text::PreferredHeight() const {
    const auto& lines = LaidOutLines(RectLayout::Size(GetNode()).x);
    return static_cast<float>(lines.size()) * TextMetrics::Current().LineHeight(Choice()) * lineSpacing;
}

// Measures without wrapping and past the cache, which holds one layout and would lose the wrapped
// one.
float Text::PreferredWidth() const {
    float widest = 0.0f;
    for (const auto& line : TextLayout::Lines(text, Choice(), 0.0f)) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float Text::LineHeight() const {
    return TextMetrics::Current().LineHeight(Choice()) * lineSpacing;
}

// Alignment counts in rows of three: the quotient picks top, middle or bottom, the remainder in
// LeftOf picks left, centre or right. Two lines of 20 in a box from 0 to 100 start at 100, 70 or
// 40.
float Text::TopOf(const Rect& local, std::size_t lines) const {
    const float total = LineHeight() * static_cast<float>(lines);
    switch (static_cast<int>(alignment) / 3) {
    case 1:
        return local.y + (local.height + total) * 0.5f;
    case 2:
        return local.y + total;
    default:
        return local.y + local.height;
    }
}

float Text::LeftOf(const Rect& local, float width) const {
    switch (static_cast<int>(alignment) % 3) {
    case 1:
        return local.x + (local.width - width) * 0.5f;
    case 2:
        return local.x + local.width - width;
    default:
        return local.x;
    }
}

// Gives a rectangle of no width at the start of the first line or the end of the last. Empty text
// counts as one line of width 0, so the result still has a height and follows the alignment.
Rect Text::LineEnd(const Rect& local, bool first) const {
    const auto& lines = LaidOutLines(local.width);
    const std::size_t count = std::max<std::size_t>(lines.size(), 1);
    const std::size_t index = first ? 0 : count - 1;
    const float width = lines.empty() ? 0.0f : lines[index].width;
    const float lineHeight = LineHeight();
    const float lineTop = TopOf(local, count) - lineHeight * static_cast<float>(index);
    return {LeftOf(local, width) + (first ? 0.0f : width), lineTop - lineHeight, 0.0f, lineHeight};
}

Rect Text::EndOfText(const Rect& local) const {
    return LineEnd(local, false);
}

Rect Text::StartOfText(const Rect& local) const {
    return LineEnd(local, true);
}

void Text::Emit(DrawList& list, const LayerVisit& visit) const {
    Color drawn = DrawColor(visit);
    if (drawn.a <= 0.0f || text.empty()) {
        return;
    }
    const Rect& local = visit.placement.local;
    const auto& lines = LaidOutLines(local.width);
    const float lineHeight = LineHeight();
    const float top = TopOf(local, lines.size());
    // A mirrored canvas has a negative scale, which must not make the font size negative.
    const float scale = std::abs(visit.placement.toCanvas.scale.y);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // A blank line draws nothing, but its index still moves the lines after it down.
        if (line.text.empty()) {
            continue;
        }
        const float left = LeftOf(local, line.width);
        const float lineTop = top - lineHeight * static_cast<float>(i);
        DrawCommand& command = list.Add(DrawKind::Text);
        command.rect = visit.placement.toCanvas.Apply(Rect{left, lineTop - lineHeight, line.width, lineHeight});
        command.color = drawn;
        command.resource = line.text;
        command.font = font;
        command.fontSize = static_cast<float>(fontSize) * scale;
        command.style = fontStyle;
        ApplyClip(command, visit);
    }
}
