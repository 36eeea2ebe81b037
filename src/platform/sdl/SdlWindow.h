#pragma once

#include "platform/DrawList.h"
#include "platform/RectLayout.h"
#include "platform/sdl/SdlPictureCache.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class Loop;
class UiRuntime;
class SdlFonts;
class SdlRenderer;
class SdlAudio;

// The desktop window: portrait, resizable and letterboxed; the mouse acts as
// a finger and real touches work too. It runs the loop in real time at the
// target frame rate and draws only when the picture changed; when nothing
// moves it sleeps until the next input, timer or wait is due, so an idle
// screen costs next to nothing. Losing focus or being minimised pauses the app.
class SdlWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::filesystem::path screenshot; // saved (PNG) after `screenshotAfter` seconds, then the run ends
        double screenshotAfter = 1.0;
        bool sound = true;
        std::string title = "Quillery";
        std::string icon;                 // resource path of the window's icon (a PNG); empty: none
        bool quitAfterFirstFrame = false; // start-up benchmark: exit once the first frame is shown
        // Runs once the first frame is presented: the start's work the first screen did not need.
        std::function<void()> afterFirstFrame;
        // Runs on the worker thread once the first frame is listed, while the renderer starts:
        // work the first frame does not show that the window can do there for nothing.
        std::function<void()> besideRendererStart;
    };
    // The longest single sleep of an idle window (it then checks again).
    static constexpr double kMaxIdleSleep = 5.0;

    // What the window runs: the loop and its interface runtime.
    struct Scene {
        Loop& loop;
        UiRuntime& ui;
    };

    explicit SdlWindow(Options options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window and installs its text metrics, so the scene is made on
    // its real size and fonts; false when no window could be made (the reason
    // is logged).
    bool Open();
    // Makes the scene with `build` and readies it with `setUp` (a level, a
    // script; false ends the run) on a worker thread while the renderer starts,
    // then runs it until the window closes. The exit code: 1 when the set-up
    // failed or nothing can be drawn.
    int Run(const std::function<Scene()>& build, const std::function<bool()>& setUp = {});

    // Frames actually drawn, for measuring the idle cost.
    std::int64_t FramesDrawn() const { return framesDrawn_; }
    // Times the window slept because nothing moved.
    std::int64_t IdleSleeps() const { return idleSleeps_; }

private:
    void HandleEvent(const SDL_Event& event);
    Vector2 PixelToCanvas(float x, float y) const;
    void UpdateMapping();
    // The renderer, with the scene made and its first frame's pictures decoded while it starts.
    bool StartDrawing(const std::function<Scene()>& build, const std::function<bool()>& setUp);
    bool SaveScreenshot();
    int FingerId(SDL_FingerID finger, bool create);
    void SetPaused(bool paused);
    void OpenSound();
    void SetIcon();
    // What waits until the first frame is up: the icon, the sound device, the caller's work.
    void AfterFirstFrame();

    Loop* loop_ = nullptr; // set once the scene is made
    UiRuntime* ui_ = nullptr;
    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlRenderer> drawer_;
    // The first screen's pictures at the window's size, kept from the last start.
    std::optional<SdlPictureCache> pictureCache_;
    std::shared_ptr<SdlAudio> audio_;
    RectLayout::ScreenMapping mapping_;
    DrawList current_;
    DrawList drawn_;
    bool mustDraw_ = true;
    bool paused_ = false;
    bool textInput_ = false;
    std::int64_t framesDrawn_ = 0;
    std::int64_t idleSleeps_ = 0;
    std::map<SDL_FingerID, int> fingers_;
    int exitCode_ = 0;
    bool videoStarted_ = false;
    bool firstFramePending_ = true;
    bool firstFrameListed_ = false; // current_ holds the first frame, stepped before the renderer started
    float reducedScale_ = 2.0f;     // pictures decoded ahead were shrunk to this canvas scale
};
