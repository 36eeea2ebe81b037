/*
 * Reads picture files into SDL surfaces and writes surfaces out as PNG, through SDL_image
 * functions looked up at run time. Both calls go through one function table filled on first use;
 * when it is not ready they fail with a text in `error`.
 */
#include "platform/sdl/SdlImage.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

#include <SDL_image.h>

namespace {
struct SdlImageLibrary {
    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
    bool ready = false;

    // Opened once per process (from whichever thread asks first); not ready (logged) when the library
    // or one of its functions is missing.
    static const SdlImageLibrary& Get() {
        // C++ runs the initialiser of a local static once even when threads arrive together: the
        // later ones wait until Open has returned.
        static const SdlImageLibrary image = Open();
        return image;
    }

private:
    static SdlImageLibrary Open() {
        SdlImageLibrary image;
        const SharedLibrary library(WORDGAME_SDL_IMAGE_LIBRARY, "SdlImage");
        // `ready` needs all three functions; the chain stops at the first one missing, and the
        // pointers after it stay null.
        image.ready = library.Find("IMG_Init", image.Init) && library.Find("IMG_Load", image.Load) &&
                      library.Find("IMG_SavePNG", image.SavePNG);
        if (!image.ready) {
            if (library.IsOpen()) {
                Log::Line("SdlImage", WORDGAME_SDL_IMAGE_LIBRARY " lacks what the game needs; no picture is read");
            }
            return image;
        }
        image.Init(IMG_INIT_PNG);
        return image;
    }
};

constexpr const char* kMissing = "SDL_image could not be opened";
} // namespace

namespace SdlImage {
SDL_Surface* Load(const std::filesystem::path& file, std::string& error) {
    const SdlImageLibrary& image = SdlImageLibrary::Get();
    if (!image.ready) {
        error = kMissing;
        return nullptr;
    }
    SDL_Surface* picture = image.Load(file.string().c_str());
    if (picture == nullptr) {
        // `error` is written only on failure, so callers should go by the returned pointer.
        error = SDL_GetError(); // IMG_GetError is SDL_GetError
    }
    return picture;
}

bool SavePng(SDL_Surface& picture, const std::filesystem::path& file, std::string& error) {
    const SdlImageLibrary& image = SdlImageLibrary::Get();
    if (!image.ready) {
        error = kMissing;
        return false;
    }
    // IMG_SavePNG returns 0 on success.
    if (image.SavePNG(&picture, file.string().c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}
} // namespace SdlImage
