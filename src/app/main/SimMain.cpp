// wordgame-sim: the game without a window, driven by JSON lines on standard
// input (see the README for the ops). Log lines go to standard error.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "platform/Device.h"
#include "platform/GameClock.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/headless/SimDriver.h"

#include <iostream>

namespace {
void PrintHelp(std::ostream& out) {
    out << "usage: wordgame-sim [options] < commands.jsonl\n"
        << "The game without a window: one JSON command a line on standard input, one answer a line out.\n"
        << AppOptions::Usage();
}
} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string error;
    auto options = AppOptions::Parse(argc, argv, error);
    if (options && error.empty() && !options->rest.empty()) {
        error = "unknown option " + options->rest.front();
    }
    if (!options || !error.empty()) {
        std::cerr << "wordgame-sim: " << error << "\n";
        PrintHelp(std::cerr);
        return 2;
    }
    if (options->help) {
        PrintHelp(std::cout);
        return 0;
    }
    if (options->version) {
        std::cout << AppOptions::VersionLine("wordgame-sim") << "\n";
        return 0;
    }
    // The headless front end's audio and text metrics, as the window installs its own.
    HeadlessFrontEnd frontEnd;
    if (options->screenWidth > 0) {
        Device::SetScreenSize(options->screenWidth, options->screenHeight);
    }
    auto clock = std::make_shared<ManualClockSource>();
    GameClock::SetSource(clock);
    GameClock::Anchor();

    GameApp app(*options);
    SimDriver driver(app.GetLoop(), clock);
    AddGameOps(driver, app);
    app.BuildScene();
    return driver.Run(std::cin, std::cout);
}
