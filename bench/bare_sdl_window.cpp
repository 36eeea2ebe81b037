// The least an SDL2 program does to show a window like the game's, the yardstick
// of the whole-process benchmarks (built with the game's flags):
//   bare_sdl_window --one-frame   open the window, clear it, present one frame, exit (printing
//                                 when the frame was up on the monotonic clock, as the game does)
//   bare_sdl_window --idle        open the window and wait for events with a 16 ms timeout until closed
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    if (argc != 2 || (!idle && std::strcmp(argv[1], "--one-frame") != 0)) {
        std::fprintf(stderr, "usage: bare_sdl_window --one-frame | --idle\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (window != nullptr && renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 38, 52, 94, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!idle) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first frame presented at %lld ns\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    }
    for (bool running = idle; running;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 16) != 0 && event.type == SDL_QUIT) {
            running = false;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
