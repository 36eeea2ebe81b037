// Drawing the level screen mid-collapse through the SDL renderer (offscreen),
// side by side with a bare SDL program that draws the same number of textured
// quads and glyph runs at the same places. Prints each one's median and 99th
// percentile frame time and the ratios (target: within 1.5 times).
//
//   build/bench/bench/bench_board_draw [frames]
#include "BusyBoard.h"

#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/RectLayout.h"
#include "platform/Sprites.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double Micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

struct Figures {
    double median = 0;
    double p99 = 0;
};

// Works on its own copy, so the caller's samples keep their frame order. The indexes are
// zero-based ranks: 3,000 samples give values[1500] as the median and values[2970] as p99, leaving
// 29 sorted after it. The list must not be empty; main's floor of 100 frames sees to that.
Figures Percentiles(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values[values.size() * 99 / 100]};
}

// The bare program: one picture for every quad and sprite, one ready glyph run for every text.
class BareDrawer {
public:
    // Loads everything up front, so Draw only copies textures. The fonts are used here alone,
    // while the renderer is borrowed and must outlive this object. A missing sprite or font leaves
    // its texture null, which Ready reports.
    BareDrawer(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer) {
        const Sprites::SpriteInfo* tile = Sprites::Find("Board/tile");
        picture_ = tile != nullptr ? IMG_LoadTexture(renderer, tile->file.string().c_str()) : nullptr;
        TTF_Font* font = fonts.FontFor("Lato", FontStyle::Bold, 60, "W");
        SDL_Surface* surface =
            font != nullptr ? TTF_RenderUTF8_Blended(font, "W", SDL_Color{255, 255, 255, 255}) : nullptr;
        if (surface != nullptr) {
            glyph_ = SDL_CreateTextureFromSurface(renderer, surface);
            // The size is taken before the surface goes, because Draw needs it for every text
            // quad.
            glyphWidth_ = surface->w;
            glyphHeight_ = surface->h;
            SDL_FreeSurface(surface);
        }
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(glyph_, SDL_BLENDMODE_BLEND);
    }
    // Must run before the renderer is destroyed, since SDL frees a renderer's textures along with
    // it.
    ~BareDrawer() {
        SDL_DestroyTexture(picture_);
        SDL_DestroyTexture(glyph_);
    }
    bool Ready() const { return picture_ != nullptr && glyph_ != nullptr; }

    // Issues one copy per command, so the number of draws follows the game's list. Shapes are
    // stretched to the command's box; a text takes only its position from the box and shows the
    // glyph at its natural size, however long the text is.
    void Draw(const DrawList& list, const RectLayout::ScreenMapping& mapping) {
        SDL_SetRenderDrawColor(renderer_, 28, 30, 38, 255);
        SDL_RenderClear(renderer_);
        for (const DrawCommand& command : list.commands) {
            const Rect box = mapping.CanvasToScreen(command.rect);
            if (command.kind == DrawKind::Text) {
                const SDL_FRect target{box.x, box.y, static_cast<float>(glyphWidth_), static_cast<float>(glyphHeight_)};
                SDL_RenderCopyF(renderer_, glyph_, nullptr, &target);
            } else {
                const SDL_FRect target{box.x, box.y, box.width, box.height};
                SDL_RenderCopyF(renderer_, picture_, nullptr, &target);
            }
        }
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* picture_ = nullptr;
    SDL_Texture* glyph_ = nullptr;
    int glyphWidth_ = 0;
    int glyphHeight_ = 0;
};
} // namespace

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and becomes 100, as does 50; without an argument 3,000
    // frames are measured.
    const int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 3000;
    // The final 0 leaves a driver already set in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log::SetEnabled(false);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_board_draw: no video: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    const int width = 540;
    const int height = 960;
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    // Vertical sync isn't requested, as waiting for a display would swamp the drawing times.
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr && window != nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "bench_board_draw: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int code = 0;
    {
        // The inner scope ends before SDL_DestroyRenderer, so the drawers and fonts are gone while
        // the renderer still exists.
        SdlFonts fonts;
        // Set before the board is built, because the game is made on the current text metrics.
        TextMetrics::SetCurrent(std::make_shared<SdlTextMetrics>(fonts));
        BusyBoard board;
        SdlRenderer drawer(renderer, fonts);
        BareDrawer bare(renderer, fonts);
        if (!bare.Ready()) {
            std::fprintf(stderr,
                         "bench_board_draw: the tile picture or the font is missing; build the content first\n");
            return 1;
        }
        const auto mapping = RectLayout::ScreenMapping::ForWindow(width, height);
        DrawList list;
        std::vector<double> ours;
        std::vector<double> theirs;
        std::size_t commands = 0;
        for (int frame = 0; frame < frames + 60; ++frame) {
            // Lifts the tiles again once all have landed, so the frames stay mid-collapse.
            if (!board.AnyFalling()) {
                board.StartAllFalling();
            }
            // Stepping the game and building the list stay outside the timed spans.
            board.GetLoop().AdvanceFrames(1);
            board.ui->BuildDrawList(list);
            commands = std::max(commands, list.Size());
            // Both programs draw the same list in the same frame. Each span includes its present,
            // because SDL may queue copies until then.
            auto start = Clock::now();
            drawer.Draw(list, mapping);
            SDL_RenderPresent(renderer);
            auto middle = Clock::now();
            bare.Draw(list, mapping);
            SDL_RenderPresent(renderer);
            auto end = Clock::now();
            if (frame >= 60) { // the first second warms the caches
                ours.push_back(Micros(start, middle));
                theirs.push_back(Micros(middle, end));
            }
        }
        const Figures game = Percentiles(ours);
        const Figures plain = Percentiles(theirs);
        std::printf("renderer %s, %dx%d, %d frames, up to %zu commands a frame\n", info.name, width, height, frames,
                    commands);
        std::printf("level screen: median %.1f us, p99 %.1f us\n", game.median, game.p99);
        std::printf("bare SDL:     median %.1f us, p99 %.1f us\n", plain.median, plain.p99);
        // Divides the summary figures, not frame by frame: medians of 300 and 200 us print 1.50.
        // The target is only printed and doesn't affect the exit code.
        std::printf("ratio: median %.2f, p99 %.2f (target: at most 1.5)\n", game.median / plain.median,
                    game.p99 / plain.p99);
        // Takes the metrics built on these fonts out of use while the fonts still exist.
        TextMetrics::SetCurrent(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return code;
}
