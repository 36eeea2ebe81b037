// The win panel and the chapter-reward panel on every screen shape, measured
// with the driver's text proportions.
#include "features/WinPanelFit.h"

namespace {
TEST(WinPanelLayout, BothPanelsStayWholeClearOfTheVerseLineWithEveryLabelInItsBox) {
    ExpectWinPanelsFit();
}
} // namespace
