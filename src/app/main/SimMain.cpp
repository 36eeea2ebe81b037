// wordgame-sim: the game without a window, driven by JSON lines on standard
// input (see docs/driver.md and docs/screens.md for the ops). Log lines go to standard error.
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
        << AppOptions::Usage()
        << "  --window-start        start as the window does: its first frame (the home screen) runs\n"
           "                        before the level screen is built and the start's deferred work\n";
}
} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string error;
    auto options = AppOptions::Parse(argc, argv, error);
    bool windowStart = false;
    if (options && error.empty()) {
        for (const std::string& option : options->rest) {
            if (option == "--window-start") {
                windowStart = true;
            } else {
                error = "unknown option " + option;
                break;
            }
        }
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

    if (!windowStart) {
        GameApp app(*options);
        SimDriver driver(app.GetLoop(), clock);
        AddGameOps(driver, app);
        app.BuildScene();
        return driver.Run(std::cin, std::cout);
    }
    GameApp app(*options, GameApp::StartWork::AfterFirstFrame);
    SimDriver driver(app.GetLoop(), clock);
    app.BuildScene();
    app.GetLoop().AdvanceFrames(1);
    app.FinishStart();
    // The level ops hold the level screen, which is built by now.
    AddGameOps(driver, app);
    return driver.Run(std::cin, std::cout);
}
