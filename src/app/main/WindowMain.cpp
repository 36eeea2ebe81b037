// wordgame: the game in a desktop window (SDL2); --help lists the options.
#include "app/GameApp.h"
#include "app/HomeScene.h"
#include "app/SimOps.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/UiRuntime.h"
#include "platform/headless/SimDriver.h"
#include "platform/headless/UiOps.h"
#include "platform/sdl/SdlWindow.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {
// Plays driver lines (start-level, swipe, store, tap, advance, leave, scroll) in virtual time before the
// window runs, so a screenshot can show a board mid-level. Answers go to standard error.
bool RunScript(GameApp& app, const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "wordgame: cannot read the script " << file << "\n";
        return false;
    }
    SimDriver driver(app.GetLoop(), std::make_shared<ManualClockSource>());
    AddLevelOps(driver, app);
    AddPlayerDataOps(driver);                          // "store", to set counts and coins for a screenshot
    AddWinPanelOps(driver, app);                       // "solve-word", "next", "claim", to show the win panel
    AddUiOps(driver, app.GetLoop());                   // "tap", to open a panel for a screenshot
    AddBibleOps(driver, app.GetLoop(), app.Manager()); // "open-verse-book"
    AddLifecycleOps(driver, app);                      // "leave", back to the map
    AddMapOps(driver, app);                            // "scroll" and "tap-level" on the map
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::cerr << driver.HandleLine(line) << "\n";
    }
    return true;
}

const char* kWindowOptions =
    "  --screenshot FILE     save a PNG of the window, then exit...\n"
    "  --after SECONDS       ...this long after the start (default 1)\n"
    "  --level N             open level N at once (unlocked first if need be)\n"
    "  --script FILE         play driver lines (start-level, swipe, store, tap, solve-word, advance) first\n"
    "  --no-sound            do not open the sound device\n"
    "  --quit-after-first-frame  exit once the first frame is shown, printing when (start-up benchmark)\n";

void PrintHelp(std::ostream& out) {
    out << "usage: wordgame [options]\n" << AppOptions::Usage() << kWindowOptions;
}

int Usage(const std::string& problem) {
    std::cerr << "wordgame: " << problem << "\n";
    PrintHelp(std::cerr);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = AppOptions::Parse(argc, argv, error);
    if (!options) {
        return Usage(error);
    }
    if (options->help) {
        PrintHelp(std::cout);
        return 0;
    }
    if (options->version) {
        std::cout << AppOptions::VersionLine("wordgame") << "\n";
        return 0;
    }
    SdlWindow::Options window;
    const auto& rest = options->rest;
    int level = 0;
    std::filesystem::path script;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& option = rest[i];
        const bool hasValue = i + 1 < rest.size();
        if (option == "--no-sound") {
            window.sound = false;
        } else if (option == "--quit-after-first-frame") {
            window.quitAfterFirstFrame = true;
        } else if (option == "--screenshot" && hasValue) {
            window.screenshot = rest[++i];
        } else if (option == "--after" && hasValue) {
            try {
                window.screenshotAfter = std::stod(rest[++i]);
            } catch (const std::exception&) {
                return Usage("--after must be a number of seconds");
            }
            if (!std::isfinite(window.screenshotAfter) || window.screenshotAfter < 0 || window.screenshotAfter > 3600) {
                return Usage("--after must be between 0 and 3600 seconds");
            }
        } else if (option == "--level" && hasValue) {
            const std::string& text = rest[++i];
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), level);
            if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || level < 1 || level > 100000) {
                return Usage("--level must be a level number from 1");
            }
        } else if (option == "--script" && hasValue) {
            script = rest[++i];
        } else {
            return Usage("unknown option " + option);
        }
    }

    if (options->screenWidth > 0) {
        window.width = options->screenWidth;
        window.height = options->screenHeight;
    }
    // The window's shape until it is open and says its pixel size.
    Device::SetScreenSize(window.width, window.height);
    Device::SetUrlOpener(Device::OpenWithXdgOpen);
    window.title = options->demo ? "Quillery: interface demo" : EditionTitle(options->languageType);
    window.icon = "AppIcon/icon";
    std::optional<GameApp> app;
    std::optional<UiRuntime> ui;
    window.afterFirstFrame = [&app] { app->FinishStart(); };
    // The level screen is not in the first frame; it is built on the worker while the renderer
    // starts, off the window's own thread (a focus change before the first frame needs it).
    window.besideRendererStart = [&app] { app->LevelScreen(); };

    SdlWindow sdl(window);
    if (!sdl.Open()) {
        std::cerr << "wordgame: no window could be opened (see the log above)\n";
        return 1;
    }
    // The game is made while the window's renderer starts, on the window's worker thread.
    const auto build = [&] {
        // The first frame comes first; the word lists and the start's disk sync follow it.
        app.emplace(*options, GameApp::StartWork::AfterFirstFrame);
        ui.emplace(app->GetLoop());
        app->BuildScene();
        return SdlWindow::Scene{app->GetLoop(), *ui};
    };
    const auto setUp = [&] {
        if (level > 0) {
            OpenLevel(*app, level);
        }
        if (script.empty()) {
            return true;
        }
        app->FinishStart(); // the script's swipes judge words
        return RunScript(*app, script);
    };
    return sdl.Run(build, setUp);
}
