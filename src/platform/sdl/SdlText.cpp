/*
 * Turns a font family, style and pixel size into an open SDL_ttf font, and measures text with it
 * for layout. A request is first resolved to a file on disk plus the slant or boldness that must
 * be faked, then opened, then checked for the letters of the text, with DejaVu Sans taking over
 * when one is missing. Resolved files, open fonts and measured widths are kept in maps without a
 * lock, so one thread at a time may use them. The metrics hold a reference to the fonts, which
 * must outlive them.
 */
#include "platform/sdl/SdlText.h"

#include "platform/Log.h"

#include <array>
#include <filesystem>

namespace {
// An empty path means the family has no such face, and Resolve then looks for the nearest one.
struct Family {
    std::string_view name;
    std::string_view regular;
    std::string_view bold;
    std::string_view italic; // empty: slanted by the renderer
    std::string_view boldItalic;
};
constexpr std::string_view kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr std::array<Family, 4> kFamilies{{
    {"Comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
     "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "", ""},
    // Tile letters and numbers: bold is Lato's heaviest cut.
    {"Lato", "/usr/share/fonts/truetype/lato/Lato-Bold.ttf", "/usr/share/fonts/truetype/lato/Lato-Black.ttf", "", ""},
    {"Quicksand", "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
     "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "", ""},
    {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"},
}};
// Index of DejaVuSans in kFamilies; it must follow if the table is reordered.
constexpr std::size_t kFallbackFamily = 3;

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

// The error_code overload keeps an unreadable path from throwing; it counts as missing.
bool Exists(std::string_view file) {
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(std::string(file), error);
}
} // namespace

SdlFonts::SdlFonts() {
    ready_ = TTF_WasInit() != 0 || TTF_Init() == 0;
    if (!ready_) {
        Log::Line("SdlFonts", std::string("font engine failed: ") + TTF_GetError());
    }
}

SdlFonts::~SdlFonts() {
    // Fonts are closed before TTF_Quit, while the library they belong to is still up. Files that
    // failed to open are in the map as null.
    for (auto& [key, font] : open_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (ready_) {
        TTF_Quit();
    }
}

SdlFonts::FontFile SdlFonts::Resolve(std::string_view family, FontStyle style, bool fallback) {
    // An unknown family name keeps this default, so it is drawn in DejaVu Sans.
    const Family* chosen = &kFamilies[kFallbackFamily];
    if (!fallback) {
        for (const Family& candidate : kFamilies) {
            if (candidate.name == family) {
                chosen = &candidate;
            }
        }
    }
    const std::string_view wanted = IsBold(style) ? (IsItalic(style) ? chosen->boldItalic : chosen->bold)
                                                  : (IsItalic(style) ? chosen->italic : chosen->regular);
    if (Exists(wanted)) {
        return {std::string(wanted), false, false};
    }
    // The exact face is missing, so the upright one is slanted instead: Comfortaa in BoldAndItalic
    // has no path of its own and becomes Comfortaa-Bold.ttf with syntheticItalic set and
    // syntheticBold clear.
    const std::string_view upright = IsBold(style) ? chosen->bold : chosen->regular;
    if (Exists(upright)) {
        return {std::string(upright), IsItalic(style), false};
    }
    // Only a family without its bold face on this machine is emboldened by the renderer.
    for (std::string_view file : {chosen->regular, kFamilies[kFallbackFamily].regular}) {
        if (Exists(file)) {
            return {std::string(file), IsItalic(style), IsBold(style)};
        }
    }
    const std::string any = std::string(kDejaVu) + "DejaVuSans.ttf";
    // With no file at all the name stays empty, which Open answers with null.
    return {Exists(any) ? any : std::string(), IsItalic(style), IsBold(style)};
}

const std::string& SdlFonts::FileFor(std::string_view family, FontStyle style) {
    auto key = std::make_pair(std::string(family), style);
    auto found = resolved_.find(key);
    if (found == resolved_.end()) {
        found = resolved_.emplace(key, Resolve(family, style, false)).first;
    }
    return found->second.file;
}

TTF_Font* SdlFonts::Open(const FontFile& file, int pixels) {
    if (file.file.empty()) {
        return nullptr;
    }
    // The style is set on the font object itself, so a slanted and a plain use of one file need
    // separate entries.
    const auto key = std::make_tuple(file.file, pixels, file.syntheticItalic, file.syntheticBold);
    if (auto found = open_.find(key); found != open_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(file.file.c_str(), pixels);
    if (font == nullptr) {
        Log::Once("SdlFonts", "cannot open " + file.file + ": " + TTF_GetError());
    } else {
        // The family's own bold face is drawn as it is: SDL_ttf's emboldening over it smears 0, 8 and B.
        int flags = file.syntheticItalic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
        if (file.syntheticBold) {
            flags |= TTF_STYLE_BOLD;
        }
        TTF_SetFontStyle(font, flags);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failure is stored as null too, so the same file is not tried again at this size and style.
    open_[key] = font;
    return font;
}

bool SdlFonts::Covers(TTF_Font* font, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t c = Utf8::Next(text, at);
        // Control characters such as line breaks need no glyph.
        if (c >= 0x20 && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) == 0) {
            return false;
        }
    }
    return true;
}

TTF_Font* SdlFonts::FontFor(std::string_view family, FontStyle style, int pixels, std::string_view text) {
    if (!ready_) {
        return nullptr;
    }
    pixels = std::max(pixels, 1);
    // Called for its side effect: it fills the resolved_ entry read on the next line.
    FileFor(family, style);
    const FontFile& primary = resolved_[std::make_pair(std::string(family), style)];
    TTF_Font* font = Open(primary, pixels);
    if (font != nullptr && Covers(font, text)) {
        return font;
    }
    // A letter the font lacks: the whole run goes to the fallback, so it reads evenly.
    TTF_Font* fallback = Open(Resolve(family, style, true), pixels);
    // If the fallback will not open, the first font is still used despite its missing letters;
    // null means neither opened.
    return fallback != nullptr ? fallback : font;
}

float SdlTextMetrics::Width(std::string_view utf8, const FontChoice& font) {
    if (utf8.empty()) {
        return 0.0f;
    }
    // The size is left out of the key, since one measurement at kReferencePixels serves every
    // size.
    const auto key = std::make_tuple(font.font, font.style, std::string(utf8));
    auto found = widths_.find(key);
    if (found == widths_.end()) {
        float width = 0.0f;
        if (TTF_Font* ttf = fonts_.FontFor(font.font, font.style, kReferencePixels, utf8)) {
            int w = 0;
            int h = 0;
            if (TTF_SizeUTF8(ttf, std::string(utf8).c_str(), &w, &h) == 0) {
                width = static_cast<float>(w);
            }
        }
        // The cache is emptied whole once past 20000 entries, which bounds its memory; `found` is
        // set anew by the emplace below.
        if (widths_.size() > 20000) {
            widths_.clear();
        }
        found = widths_.emplace(key, width).first;
    }
    // Widths scale linearly: a run 128 wide at the reference 64 pixels is 48 wide at size 24.
    return found->second * font.size / static_cast<float>(kReferencePixels);
}

float SdlTextMetrics::LineHeight(const FontChoice& font) {
    // Depends on the size alone, not on the face: size 20 gives 24.
    return font.size * 1.2f;
}
