#pragma once

#include "platform/DrawList.h"
#include "platform/RectLayout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class InputField;
class Loop;
class UiRuntime;
class WebAudio;
class WebCanvas;

// The browser front end: the page's <canvas> at the device's pixel ratio,
// touch and mouse through pointer events (captured, so a swipe that leaves a
// tile keeps going), Web Audio, and the loop stepped once per animation frame.
// Like the window it draws only when the picture changed, and a hidden page
// pauses the app (which flushes the settings store).
class WebFrontEnd {
public:
    WebFrontEnd(Loop& loop, UiRuntime& ui);
    ~WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    // Installs the text metrics, the audio player and the link opener, names
    // the page's title and hands the page its callbacks. Then Run steps the loop for as long as
    // the page lives (it does not return).
    void Open(bool sound, const std::string& title);
    void Run();
    // Runs once, at the start of the frame after the page showed its first
    // whole frame (every picture in it), or after kFirstFrameWaitFrames frames
    // should pictures not come: the start's work the first screen does not need.
    void SetAfterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }
    static constexpr int kFirstFrameWaitFrames = 120;

    // From the page (through the extern "C" callbacks in WebFrontEnd.cpp).
    void Resize(int cssWidth, int cssHeight, double pixelRatio);
    void Pointer(int phase, int pointerId, float pixelX, float pixelY);
    void Scroll(float pixelX, float pixelY, float stepsX, float stepsY);
    void Key(int key, const std::string& text);
    bool FocusFieldAt(float pixelX, float pixelY);
    void SetPaused(bool paused);
    // What is on the screen, for the browser tests: active nodes with their
    // rectangles in CSS pixels and their texts, as JSON.
    std::string Inspect();
    // Milliseconds of game work and drawing of each frame since the last
    // clear (at most kKeptFrames), for the budgets benchmark.
    static constexpr std::size_t kKeptFrames = 4096;
    const std::vector<double>& FrameWorkMs() const { return frameWorkMs_; }
    void ClearFrameWork() { frameWorkMs_.clear(); }

    static WebFrontEnd* Current();
    // Log lines go straight to the browser's console, not through standard
    // error's stream (set before the game starts, which logs as it loads).
    static void LogToConsole();

private:
    void Frame();
    Vector2 PixelToCanvas(float x, float y) const;
    void UpdateTextBox();
    void PrefetchShownPictures();

    Loop& loop_;
    UiRuntime& ui_;
    std::unique_ptr<WebCanvas> canvas_;
    std::shared_ptr<WebAudio> audio_;
    RectLayout::ScreenMapping mapping_;
    double pixelRatio_ = 1.0;
    DrawList current_;
    DrawList drawn_;
    bool mustDraw_ = true;
    bool paused_ = false;
    bool firstFrameStepped_ = false;
    int framesBeforeWhole_ = 0; // frames stepped while the page waited for the first whole frame
    std::function<void()> afterFirstFrame_;
    InputField* typingInto_ = nullptr; // the field the page's text box types into
    std::vector<double> frameWorkMs_;
};
