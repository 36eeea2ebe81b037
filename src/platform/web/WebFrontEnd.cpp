#include "platform/web/WebFrontEnd.h"

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/UiRuntime.h"
#include "platform/Widgets.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebText.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {
WebFrontEnd* current = nullptr;

enum Key : int { kText = 0, kBackspace = 1, kEnter = 2 };
} // namespace

// clang-format off
EM_JS(void, WordgamePageStart, (const char* title), { WordgameWeb.start(UTF8ToString(title)); });
EM_JS(void, WordgameOpenLink, (const char* url), { WordgameWeb.openLink(UTF8ToString(url)); });
EM_JS(void, WordgameTextInput, (int wanted), { WordgameWeb.textInput(wanted !== 0); });
// clang-format on

extern "C" {
EMSCRIPTEN_KEEPALIVE void WordgameResize(int cssWidth, int cssHeight, double pixelRatio) {
    if (current != nullptr) {
        current->Resize(cssWidth, cssHeight, pixelRatio);
    }
}
EMSCRIPTEN_KEEPALIVE void WordgamePointer(int phase, int pointerId, float x, float y) {
    if (current != nullptr) {
        current->Pointer(phase, pointerId, x, y);
    }
}
EMSCRIPTEN_KEEPALIVE void WordgameScroll(float x, float y, float stepsX, float stepsY) {
    if (current != nullptr) {
        current->Scroll(x, y, stepsX, stepsY);
    }
}
EMSCRIPTEN_KEEPALIVE void WordgameKey(int key, const char* text) {
    if (current != nullptr) {
        current->Key(key, text != nullptr ? text : "");
    }
}
EMSCRIPTEN_KEEPALIVE void WordgamePaused(int paused) {
    if (current != nullptr) {
        current->SetPaused(paused != 0);
    }
}
// The returned text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* WordgameInspect() {
    static std::string answer;
    answer = current != nullptr ? current->Inspect() : "{}";
    return answer.c_str();
}
EMSCRIPTEN_KEEPALIVE int WordgameFrameWorkCount() {
    return current != nullptr ? static_cast<int>(current->FrameWorkMs().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE double WordgameFrameWorkAt(int index) {
    if (current == nullptr || index < 0 || index >= static_cast<int>(current->FrameWorkMs().size())) {
        return 0.0;
    }
    return current->FrameWorkMs()[static_cast<std::size_t>(index)];
}
EMSCRIPTEN_KEEPALIVE void WordgameFrameWorkClear() {
    if (current != nullptr) {
        current->ClearFrameWork();
    }
}
}

WebFrontEnd::WebFrontEnd(Loop& loop, UiRuntime& ui) : loop_(loop), ui_(ui), canvas_(std::make_unique<WebCanvas>()) {}

WebFrontEnd::~WebFrontEnd() {
    if (current == this) {
        current = nullptr;
    }
    if (audio_) {
        Audio::SetBackend(nullptr);
    }
    TextMetrics::SetCurrent(nullptr);
}

WebFrontEnd* WebFrontEnd::Current() {
    return current;
}

void WebFrontEnd::Open(bool sound, const std::string& title) {
    current = this;
    TextMetrics::SetCurrent(std::make_shared<WebTextMetrics>());
    if (sound) {
        audio_ = std::make_shared<WebAudio>();
        Audio::SetBackend(audio_);
    }
    Device::SetModel("Browser");
    Device::SetUrlOpener([](const std::string& url) { WordgameOpenLink(url.c_str()); });
    // The page sizes the canvas and starts sending input and visibility.
    WordgamePageStart(title.c_str());
}

void WebFrontEnd::Run() {
    emscripten_set_main_loop_arg([](void* self) { static_cast<WebFrontEnd*>(self)->Frame(); }, this, 0, true);
}

void WebFrontEnd::Resize(int cssWidth, int cssHeight, double pixelRatio) {
    pixelRatio_ = std::clamp(pixelRatio, 0.5, 4.0);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    mapping_ = RectLayout::ScreenMapping::ForWindow(width, height);
    Device::SetScreenSize(width, height);
    mustDraw_ = true;
}

Vector2 WebFrontEnd::PixelToCanvas(float x, float y) const {
    return mapping_.ScreenToCanvasClamped({x, y});
}

void WebFrontEnd::Pointer(int phase, int pointerId, float pixelX, float pixelY) {
    using Phase = UiRuntime::PointerPhase;
    static constexpr Phase kPhases[] = {Phase::Down, Phase::Move, Phase::Up, Phase::Cancel};
    if (phase < 0 || phase > 3) {
        return;
    }
    const int id = pointerId < 0 ? UiRuntime::kMousePointer : pointerId;
    ui_.QueuePointer(kPhases[phase], id, PixelToCanvas(pixelX, pixelY));
}

void WebFrontEnd::Scroll(float pixelX, float pixelY, float stepsX, float stepsY) {
    ui_.QueueScroll(PixelToCanvas(pixelX, pixelY), {stepsX, stepsY});
}

void WebFrontEnd::Key(int key, const std::string& text) {
    switch (key) {
    case kText:
        ui_.QueueText(text);
        break;
    case kBackspace:
        ui_.QueueBackspace();
        break;
    case kEnter:
        ui_.QueueEnter();
        break;
    default:
        break;
    }
}

void WebFrontEnd::SetPaused(bool paused) {
    if (paused != paused_) {
        paused_ = paused;
        loop_.ApplicationPause(paused);
        mustDraw_ = true;
    }
}

void WebFrontEnd::Frame() {
    if (loop_.QuitRequested()) {
        loop_.ApplicationQuit();
        emscripten_cancel_main_loop();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    loop_.StepRealTime();
    const bool wantText = FocusedInputField() != nullptr;
    static bool textInput = false;
    if (wantText != textInput) {
        textInput = wantText;
        WordgameTextInput(wantText ? 1 : 0);
    }
    ui_.BuildDrawList(current_);
    if (WebCanvas::TakeRedrawRequest()) {
        mustDraw_ = true;
    }
    if (mustDraw_ || !(current_ == drawn_)) {
        canvas_->Draw(current_, mapping_);
        std::swap(current_, drawn_);
        mustDraw_ = false;
    }
    if (frameWorkMs_.size() < kKeptFrames) {
        frameWorkMs_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

std::string WebFrontEnd::Inspect() {
    using nlohmann::json;
    json nodes = json::array();
    std::function<void(Node&)> visit = [&](Node& node) {
        if (!node.ActiveInHierarchy()) {
            return;
        }
        const Rect pixels = mapping_.CanvasToScreen(RectLayout::WorldRect(node));
        json entry{{"path", node.Path()},
                   {"x", pixels.x / pixelRatio_},
                   {"y", pixels.y / pixelRatio_},
                   {"width", pixels.width / pixelRatio_},
                   {"height", pixels.height / pixelRatio_}};
        if (const Text* text = node.GetComponent<Text>()) {
            entry["text"] = text->text;
        }
        if (const Button* button = node.GetComponent<Button>()) {
            entry["button"] = true;
            entry["interactable"] = button->IsInteractable();
        }
        nodes.push_back(std::move(entry));
        for (const auto& child : node.Children()) {
            visit(*child);
        }
    };
    for (const auto& child : loop_.Root().Children()) {
        visit(*child);
    }
    return json{{"time", loop_.Time()}, {"frame", loop_.FrameCount()}, {"paused", paused_}, {"nodes", nodes}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}
