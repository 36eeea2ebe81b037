// wordgame-sim: the game without a window, driven by JSON lines on standard
// input (see the README for the ops). Log lines go to standard error.
#include "app/DemoScene.h"
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "platform/GameClock.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/headless/SimDriver.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string error;
    auto options = AppOptions::Parse(argc, argv, error);
    if (!options || !options->rest.empty()) {
        std::cerr << "wordgame-sim: " << (options ? "unknown option " + options->rest.front() : error) << "\n"
                  << AppOptions::Usage() << "\n";
        return 2;
    }
    // The headless front end's audio and text metrics, as the window installs its own.
    HeadlessFrontEnd frontEnd;
    auto clock = std::make_shared<ManualClockSource>();
    GameClock::SetSource(clock);
    GameClock::Anchor();

    GameApp app(*options);
    SimDriver driver(app.GetLoop(), clock);
    AddGameOps(driver, app);
    if (options->demo) {
        BuildDemoScene(app.GetLoop());
    }
    return driver.Run(std::cin, std::cout);
}
