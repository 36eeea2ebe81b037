#include "platform/sdl/SdlImage.h"

#include "platform/Log.h"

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
        static const SdlImageLibrary image = Open();
        return image;
    }

private:
    template <typename F> static bool Find(void* library, const char* name, F& function) {
        function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
        return function != nullptr;
    }
    static SdlImageLibrary Open() {
        SdlImageLibrary image;
        void* library = SDL_LoadObject(WORDGAME_SDL_IMAGE_LIBRARY);
        if (library == nullptr) {
            Log::Line("SdlImage", std::string("cannot open " WORDGAME_SDL_IMAGE_LIBRARY ": ") + SDL_GetError());
            return image;
        }
        image.ready = Find(library, "IMG_Init", image.Init) && Find(library, "IMG_Load", image.Load) &&
                      Find(library, "IMG_SavePNG", image.SavePNG);
        if (!image.ready) {
            Log::Line("SdlImage", WORDGAME_SDL_IMAGE_LIBRARY " lacks what the game needs; no picture is read");
            return image;
        }
        image.Init(IMG_INIT_PNG);
        // The library stays open for the process.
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
    if (image.SavePNG(&picture, file.string().c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}
} // namespace SdlImage
