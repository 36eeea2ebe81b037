// wordgame in a browser (WebAssembly). The page passes the common options
// (edition, private and content folders) as arguments, plus --no-sound.
#include "app/GameApp.h"
#include "app/HomeScene.h"
#include "platform/UiRuntime.h"
#include "platform/web/WebFrontEnd.h"

#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    auto options = AppOptions::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "wordgame: " << error << "\n";
        return 2;
    }
    bool sound = true;
    for (const std::string& option : options->rest) {
        if (option == "--no-sound") {
            sound = false;
        } else {
            std::cerr << "wordgame: unknown option " << option << "\n";
            return 2;
        }
    }
    // They live as long as the page: Run never returns.
    static GameApp app(*options);
    static UiRuntime ui(app.GetLoop());
    app.BuildScene();

    static WebFrontEnd web(app.GetLoop(), ui);
    web.Open(sound, options->demo ? "Quillery: interface demo" : EditionTitle(options->languageType));
    web.Run();
    return 0;
}
