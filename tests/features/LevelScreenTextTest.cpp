// The level screen in every edition: no label of the shell runs out of its box.
// The headless front end's text metrics (fixed proportions); the window's own
// fonts are measured by tests/window_text.
#include "features/LevelScreenTextFit.h"

namespace {
TEST(LevelScreenText, EveryShellLabelFitsInEveryLanguage) {
    ExpectEveryLabelFits();
}
} // namespace
