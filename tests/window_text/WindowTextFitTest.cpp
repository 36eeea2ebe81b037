// The level screen's labels measured with the window's own fonts (SDL_ttf):
// no label runs out of its box in any edition on 9:16, 9:19.5 or 3:4.
#include "features/LevelScreenTextFit.h"
#include "features/WinPanelFit.h"

#include "platform/sdl/SdlText.h"

namespace {
TEST(WindowTextFit, EveryShellLabelFitsWithTheWindowsFonts) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Ready());
    ExpectEveryLabelFits([&fonts] { TextMetrics::SetCurrent(std::make_shared<SdlTextMetrics>(fonts)); });
}

TEST(WindowTextFit, TheWinPanelsFitWithTheWindowsFonts) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Ready());
    ExpectWinPanelsFit([&fonts] { TextMetrics::SetCurrent(std::make_shared<SdlTextMetrics>(fonts)); });
}
} // namespace
