// The window's faces: a bold run is drawn from the family's own bold face, never emboldened over it
// (SDL_ttf's emboldening of an already bold face smears 0, 8 and B).
#include "platform/sdl/SdlText.h"

#include <gtest/gtest.h>

#include <string>

TEST(SdlFonts, BoldRunsUseTheFamilysBoldFaceAsItIs) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Ready());
    struct Case {
        const char* family;
        FontStyle style;
        const char* file; // the end of the face's file name
    };
    const Case cases[] = {
        {"Comfortaa", FontStyle::Normal, "Comfortaa-Regular.ttf"},
        {"Comfortaa", FontStyle::Bold, "Comfortaa-Bold.ttf"},
        {"Lato", FontStyle::Normal, "Lato-Bold.ttf"},
        {"Lato", FontStyle::Bold, "Lato-Black.ttf"},
        {"Quicksand", FontStyle::Bold, "Quicksand-Bold.ttf"},
        {"DejaVuSans", FontStyle::Bold, "DejaVuSans-Bold.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + (c.style == FontStyle::Bold ? " bold" : " normal"));
        const std::string& file = fonts.FileFor(c.family, c.style);
        EXPECT_TRUE(file.ends_with(c.file)) << file;
        TTF_Font* font = fonts.FontFor(c.family, c.style, 48, "0 8 B");
        ASSERT_NE(font, nullptr);
        // Emboldening widens every glyph: the run measures as the face opened plainly does.
        TTF_Font* plain = TTF_OpenFont(file.c_str(), 48);
        ASSERT_NE(plain, nullptr);
        TTF_SetFontHinting(plain, TTF_HINTING_LIGHT);
        int drawn = 0;
        int own = 0;
        int height = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, "0 8 B", &drawn, &height), 0);
        ASSERT_EQ(TTF_SizeUTF8(plain, "0 8 B", &own, &height), 0);
        EXPECT_EQ(drawn, own);
        TTF_CloseFont(plain);
    }
}
