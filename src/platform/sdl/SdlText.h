#pragma once

#include "platform/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

// The installed fonts (Comfortaa, Quicksand, DejaVu Sans as the fallback for
// letters a font lacks), measured and drawn with SDL_ttf.
class SdlFonts {
public:
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool Ready() const { return ready_; }
    // A font for the family and style at a pixel size that has every letter of
    // `text`; null when no font file could be opened.
    TTF_Font* FontFor(std::string_view family, FontStyle style, int pixels, std::string_view text);
    const std::string& FileFor(std::string_view family, FontStyle style);

private:
    struct FontFile {
        std::string file;
        bool syntheticItalic = false;
        bool syntheticBold = false; // the family's bold face is missing: the renderer emboldens
    };
    FontFile Resolve(std::string_view family, FontStyle style, bool fallback);
    TTF_Font* Open(const FontFile& file, int pixels);
    static bool Covers(TTF_Font* font, std::string_view text);

    bool ready_ = false;
    std::map<std::tuple<std::string, int, bool, bool>, TTF_Font*> open_;
    std::map<std::pair<std::string, FontStyle>, FontFile> resolved_;
};

// Text widths for layout, measured with the real fonts.
class SdlTextMetrics : public TextMetrics {
public:
    explicit SdlTextMetrics(SdlFonts& fonts) : fonts_(fonts) {}
    float Width(std::string_view utf8, const FontChoice& font) override;
    float LineHeight(const FontChoice& font) override;

private:
    static constexpr int kReferencePixels = 64;
    SdlFonts& fonts_;
    std::map<std::tuple<std::string, FontStyle, std::string>, float> widths_;
};
