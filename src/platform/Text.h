#pragma once

#include "platform/Utf8.h"

#include "platform/Graphic.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where text sits in its rectangle.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct FontChoice {
    std::string font;
    float size = 40.0f;
    FontStyle style = FontStyle::Normal;
};

// How wide a run of UTF-8 text is. Each front end installs its own: the window
// measures with the real fonts (SdlTextMetrics), the headless front end with
// fixed proportions (HeadlessTextMetrics) so that runs are reproducible.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Width(std::string_view utf8, const FontChoice& font) = 0;
    virtual float LineHeight(const FontChoice& font) = 0;

    static TextMetrics& Current();
    // Null puts back the engine's own: no width at all (no front end installed).
    static void SetCurrent(std::shared_ptr<TextMetrics> metrics);
    // Changes whenever the metrics are replaced, so cached layouts know to redo themselves.
    static std::uint64_t Generation();
};

namespace TextLayout {
struct Line {
    std::string text;
    float width = 0.0f;
};
// Breaks text into lines at "\n" and, when `wrapWidth` > 0, between words
// (a word longer than the width breaks between letters).
std::vector<Line> Lines(std::string_view text, const FontChoice& font, float wrapWidth);
} // namespace TextLayout

// A label: UTF-8 text in a font, size, style, colour and alignment, wrapped
// to its rectangle's width unless `wrap` is off.
class Text : public Graphic {
public:
    std::string text;
    std::string font = "Comfortaa";
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;

    Text() { raycastTarget = false; }

    // The height the text needs at the rectangle's current width, and the width of its widest line.
    float PreferredHeight() const;
    float PreferredWidth() const;
    const std::vector<TextLayout::Line>& LaidOutLines(float width) const;
    // Where the next letter would go in the rectangle `local`: a box one line high and of no
    // width, at the end of the last line (for no text, where the alignment puts the first letter).
    Rect EndOfText(const Rect& local) const;
    // The same box before the first letter of the first line.
    Rect StartOfText(const Rect& local) const;

    void Emit(DrawList& list, const LayerVisit& visit) const override;
    std::string_view TypeName() const override { return "Text"; }

private:
    FontChoice Choice() const { return {font, static_cast<float>(fontSize), fontStyle}; }
    float LineHeight() const;
    // The top of `lines` lines and the left end of a line `width` wide, as the alignment places them.
    float TopOf(const Rect& local, std::size_t lines) const;
    float LeftOf(const Rect& local, float width) const;
    // The box at one end of the first (or last) line.
    Rect LineEnd(const Rect& local, bool first) const;

    // The last layout, kept while nothing it depends on changes.
    mutable std::vector<TextLayout::Line> lines_;
    mutable std::string cachedText_;
    mutable std::string cachedFont_;
    mutable int cachedSize_ = -1;
    mutable FontStyle cachedStyle_ = FontStyle::Normal;
    mutable float cachedWidth_ = -1.0f;
    mutable bool cachedWrap_ = true;
    mutable std::uint64_t cachedGeneration_ = 0;
};
