// wordgame in a browser (WebAssembly). The page passes the common options
// (edition, private and content folders) as arguments, plus --no-sound and
// --shipped-url URL (where the unpacked files are fetched from).
#include "app/GameApp.h"
#include "app/HomeScene.h"
#include "board/WordGame.h"
#include "platform/Files.h"
#include "platform/UiRuntime.h"
#include "platform/web/WebFrontEnd.h"
#include "progression/CurrentGameData.h"

#include <emscripten.h>

#include <iostream>

namespace {
GameApp* running = nullptr;
} // namespace

// Opens level N of the running edition, as the driver's "start-level" does
// (unlocking it when it lies beyond the unlocked level): the browser tests and
// the budgets benchmark reach the board with it. Returns the level opened, or 0.
extern "C" EMSCRIPTEN_KEEPALIVE int WordgameStartLevel(int level) {
    if (running == nullptr || level < 1 || level > 100000) {
        return 0;
    }
    running->FinishStart(); // the level screen and the word lists, should the first screen not be up yet
    WordGame& game = running->LevelScreen();
    if (game.playerData != nullptr && level > game.playerData->UnlockLevel()) {
        game.playerData->SetUnlockLevel(level);
    }
    game.InitGame(level);
    return level;
}

int main(int argc, char** argv) {
    std::string error;
    auto options = AppOptions::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "wordgame: " << error << "\n";
        return 2;
    }
    bool sound = true;
    std::string shippedUrl;
    for (std::size_t i = 0; i < options->rest.size(); ++i) {
        const std::string& option = options->rest[i];
        if (option == "--no-sound") {
            sound = false;
        } else if (option == "--shipped-url" && i + 1 < options->rest.size() &&
                   options->rest[i + 1].rfind("http", 0) == 0) {
            // The unpacked files (the dictionaries) come from the site, through fetch.
            shippedUrl = options->rest[++i];
        } else {
            std::cerr << "wordgame: unknown option " << option << "\n";
            return 2;
        }
    }
    if (!shippedUrl.empty() && !options->contentDir.empty()) {
        // The game reads its dictionary while it is made: the folders are set
        // here, before it, and the app is left to the ones set.
        Files::SetContentFolders(options->contentDir, options->contentDir);
        Files::SetShippedFolder(shippedUrl);
        options->contentDir.clear();
    }
    WebFrontEnd::LogToConsole();
    // They live as long as the page: Run never returns.
    // The start's writes and the word lists wait until the first screen is up, as in the window.
    static GameApp app(*options, GameApp::StartWork::AfterFirstFrame);
    static UiRuntime ui(app.GetLoop());
    app.BuildScene();
    running = &app;

    static WebFrontEnd web(app.GetLoop(), ui);
    web.SetAfterFirstFrame([] { app.FinishStart(); });
    web.Open(sound, options->demo ? "Quillery: interface demo" : EditionTitle(options->languageType));
    web.Run();
    return 0;
}
