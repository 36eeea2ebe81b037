#include "platform/sdl/SdlWindow.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/UiRuntime.h"
#include "platform/Widgets.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <optional>
#include <set>
#include <utility>

SdlWindow::SdlWindow(Options options) : options_(std::move(options)) {}

SdlWindow::~SdlWindow() {
    if (audio_) {
        Audio::SetBackend(nullptr);
        audio_.reset();
    }
    TextMetrics::SetCurrent(nullptr);
    drawer_.reset();
    fonts_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_Quit();
    }
}

bool SdlWindow::Open() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Line("SdlWindow", std::string("cannot start video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Log::Line("SdlWindow", std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    fonts_ = std::make_unique<SdlFonts>();
    TextMetrics::SetCurrent(std::make_shared<SdlTextMetrics>(*fonts_));
    // The scene lays out on the window's pixels; the renderer, made when the window runs, confirms them.
    int width = options_.width;
    int height = options_.height;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    mapping_ = RectLayout::ScreenMapping::ForWindow(width, height);
    Device::SetScreenSize(width, height);
    return true;
}

bool SdlWindow::StartDrawing(const std::function<Scene()>& build, const std::function<bool()>& setUp) {
    // Shrinking pays off on a window well below the canvas; a bigger one takes the pictures whole.
    reducedScale_ = mapping_.scale;
    const bool reduce = reducedScale_ < 0.75f;
    // The scene is made, its first frame stepped and listed, and the pictures that frame draws decoded
    // on a worker thread while this one creates the renderer (the slowest step of opening a window). The
    // worker calls no renderer and nothing here touches the scene until it is done; the game reaches the
    // window only through the text metrics, which only the worker uses meanwhile.
    auto prepared = std::async(std::launch::async, [&]() -> std::optional<std::map<std::string, SdlRenderer::Picture>> {
        const Scene scene = build();
        loop_ = &scene.loop;
        ui_ = &scene.ui;
        pictureCache_.emplace(Files::PrivateFolder() / "cache" / "pictures"); // the game has chosen its folder
        // The pictures of the scene as made are shrunk, those a level, a script or the first frame's
        // start add are not: each keeps the look it has when it is loaded as it is first drawn.
        std::vector<SdlPictureDecoder::Request> wanted;
        std::set<std::string> asked;
        for (const Image* image : loop_->Root().GetComponentsInChildren<Image>(false)) {
            if (!image->sprite.empty() && image->Enabled() && asked.insert(image->sprite).second) {
                wanted.push_back({image->sprite, reduce ? reducedScale_ : 1.0f});
            }
        }
        if (setUp && !setUp()) {
            return std::nullopt;
        }
        loop_->StepRealTime();
        ui_->BuildDrawList(current_);
        firstFrameListed_ = true;
        for (const DrawCommand& command : current_.commands) {
            if (command.kind == DrawKind::Sprite && asked.insert(command.resource).second) {
                wanted.push_back({command.resource, 1.0f});
            }
        }
        auto decoded = SdlPictureDecoder::DecodeAll(wanted, &*pictureCache_);
        if (options_.besideRendererStart) {
            options_.besideRendererStart();
        }
        return decoded;
    });
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        // No graphics card (CI, offscreen): draw in software.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    const std::string rendererError = renderer_ == nullptr ? SDL_GetError() : "";
    auto pictures = prepared.get(); // what the worker threw is thrown here
    if (!pictures) {
        return false; // the set-up said there is nothing to run
    }
    if (renderer_ == nullptr) {
        Log::Line("SdlWindow", "cannot draw in the window: " + rendererError);
        for (auto& [path, picture] : *pictures) {
            SDL_FreeSurface(picture.surface);
        }
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    drawer_ = std::make_unique<SdlRenderer>(renderer_, *fonts_);
    drawer_->Adopt(std::move(*pictures));
    const RectLayout::ScreenMapping listed = mapping_;
    UpdateMapping();
    if (mapping_.windowWidth != listed.windowWidth || mapping_.windowHeight != listed.windowHeight) {
        firstFrameListed_ = false; // the renderer draws another size than the window said: lay out again
    }
    return true;
}

void SdlWindow::SetIcon() {
    if (options_.icon.empty()) {
        return;
    }
    const auto file = Resources::Find(options_.icon, {".png"});
    std::string error = "no such picture";
    SDL_Surface* icon = file ? SdlImage::Load(*file, error) : nullptr;
    if (icon != nullptr) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    } else {
        Log::Line("SdlWindow", "no window icon at " + options_.icon + ": " + error);
    }
}

void SdlWindow::AfterFirstFrame() {
    firstFramePending_ = false;
    SetIcon();
    // Opening the sound device takes a while (about 80 ms): after the first frame, not before.
    OpenSound();
    if (options_.afterFirstFrame) {
        options_.afterFirstFrame();
    }
}

void SdlWindow::OpenSound() {
    if (!options_.sound) {
        return;
    }
    audio_ = std::make_shared<SdlAudio>();
    if (audio_->Ready()) {
        Audio::SetBackend(audio_);
    } else {
        audio_.reset();
    }
}

void SdlWindow::UpdateMapping() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    mapping_ = RectLayout::ScreenMapping::ForWindow(width, height);
    const float scale = mapping_.scale;
    if (scale > reducedScale_ + 0.01f && drawer_) {
        drawer_->ForgetReduced(); // the window grew past the shrunk pictures: take them whole
        reducedScale_ = 2.0f;
    }
    Device::SetScreenSize(width, height);
    mustDraw_ = true;
}

Vector2 SdlWindow::PixelToCanvas(float x, float y) const {
    // Mouse positions are in window points; the renderer may have more pixels (high DPI).
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float sx = static_cast<float>(mapping_.windowWidth) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(mapping_.windowHeight) / static_cast<float>(std::max(windowHeight, 1));
    return mapping_.ScreenToCanvasClamped({x * sx, y * sy});
}

int SdlWindow::FingerId(SDL_FingerID finger, bool create) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end()) {
        return found->second;
    }
    if (!create) {
        return -2;
    }
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

void SdlWindow::SetPaused(bool paused) {
    if (paused != paused_) {
        paused_ = paused;
        loop_->ApplicationPause(paused);
    }
}

void SdlWindow::HandleEvent(const SDL_Event& event) {
    using Phase = UiRuntime::PointerPhase;
    switch (event.type) {
    case SDL_QUIT:
        loop_->RequestQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateMapping();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            mustDraw_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            ui_->QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, UiRuntime::kMousePointer,
                              PixelToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            ui_->QueuePointer(Phase::Move, UiRuntime::kMousePointer,
                              PixelToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        ui_->QueueScroll(PixelToCanvas(static_cast<float>(x), static_cast<float>(y)),
                         {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int windowWidth = 1;
        int windowHeight = 1;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        const Vector2 point = PixelToCanvas(event.tfinger.x * static_cast<float>(windowWidth),
                                            event.tfinger.y * static_cast<float>(windowHeight));
        const int id = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) {
            break;
        }
        const Phase phase =
            event.type == SDL_FINGERDOWN ? Phase::Down : (event.type == SDL_FINGERUP ? Phase::Up : Phase::Move);
        ui_->QueuePointer(phase, id, point);
        if (event.type == SDL_FINGERUP) {
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    }
    case SDL_TEXTINPUT:
        ui_->QueueText(event.text.text);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            ui_->QueueBackspace();
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            ui_->QueueEnter();
        }
        break;
    default:
        break;
    }
}

bool SdlWindow::SaveScreenshot() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, mapping_.windowWidth, mapping_.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    std::string error = read ? "" : SDL_GetError();
    const bool saved = read && SdlImage::SavePng(*surface, options_.screenshot, error);
    if (!saved) {
        Log::Line("SdlWindow", "cannot save the screenshot: " + error);
    }
    SDL_FreeSurface(surface);
    return saved;
}

int SdlWindow::Run(const std::function<Scene()>& build, const std::function<bool()>& setUp) {
    if (window_ == nullptr || !StartDrawing(build, setUp)) {
        return 1;
    }
    const double frameSeconds = 1.0 / std::max(1, loop_->TargetFrameRate());
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double nextFrame = 0.0; // seconds since `last` at which the next frame is due
    bool moving = true;     // the last frame changed the picture, or the loop has work for the next one
    while (!loop_->QuitRequested()) {
        SDL_Event event;
        bool input = false;
        while (SDL_PollEvent(&event) != 0) {
            HandleEvent(event);
            input = true;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        if (elapsed + 0.0005 < nextFrame) {
            // Sleep until the frame is due or an event arrives.
            // Rounded up: one wake-up per frame, not a second one for the last fraction of a millisecond.
            const int waitMs = std::max(1, static_cast<int>(std::ceil((nextFrame - elapsed) * 1000.0)));
            if (SDL_WaitEventTimeout(&event, waitMs) != 0) {
                HandleEvent(event);
            }
            continue;
        }
        double maxFrame = Loop::kMaxRealTimeFrame;
        if (!input && !moving && !mustDraw_) {
            // Nothing moves: sleep until the loop has something due (a timer, a wait) or an event
            // arrives, then let game time catch up with the time slept in one frame.
            double due = loop_->NextDueTime() - loop_->Time();
            if (!options_.screenshot.empty()) {
                due = std::min(due, options_.screenshotAfter - loop_->Time());
            }
            const double sleep = std::min(due - elapsed, kMaxIdleSleep);
            if (sleep > frameSeconds) {
                if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(sleep * 1000.0))) != 0) {
                    HandleEvent(event);
                }
                ++idleSleeps_;
                maxFrame = kMaxIdleSleep + 1.0;
            }
        }
        last = SDL_GetPerformanceCounter();
        nextFrame = frameSeconds;
        // The first frame was stepped and listed as the renderer started.
        const bool step = !std::exchange(firstFrameListed_, false);
        if (step) {
            // The loop measures the frame itself; a long stall (a dragged window) counts as one slow frame.
            loop_->StepRealTime(maxFrame);
        }
        const bool wantInput = FocusedInputField() != nullptr;
        if (wantInput != textInput_) {
            textInput_ = wantInput;
            wantInput ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        if (step) {
            ui_->BuildDrawList(current_);
        }
        const bool shotDue = !options_.screenshot.empty() && loop_->Time() >= options_.screenshotAfter;
        const bool changed = !(current_ == drawn_);
        if (mustDraw_ || shotDue || changed) {
            drawer_->Draw(current_, mapping_);
            if (shotDue) {
                exitCode_ = SaveScreenshot() ? 0 : 1;
                loop_->RequestQuit();
            }
            SDL_RenderPresent(renderer_);
            std::swap(current_, drawn_);
            mustDraw_ = false;
            ++framesDrawn_;
            if (options_.quitAfterFirstFrame) {
                // For the start-up benchmark: when the frame was up, on the monotonic clock.
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first frame presented at %lld ns\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                loop_->RequestQuit();
            }
            if (firstFramePending_ && !loop_->QuitRequested()) {
                AfterFirstFrame();
            }
        }
        moving = changed || loop_->NextDueTime() <= loop_->Time() + frameSeconds;
    }
    return exitCode_;
}
