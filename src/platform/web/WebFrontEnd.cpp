#include "platform/web/WebFrontEnd.h"

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Sprites.h"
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

// What the page's hidden text box reports: typed text, Backspace, Enter, the
// box's whole text (a phone keyboard edits it as it likes: words, corrections),
// and the box losing focus (the phone's keyboard closed).
enum Key : int { kText = 0, kBackspace = 1, kEnter = 2, kReplace = 3, kClosed = 4 };

// The field a tap at `node` would give the keyboard: the first click handler
// found upwards, when it is an input field that can take it.
InputField* FieldUnder(Node* node) {
    for (Node* at = node; at != nullptr && !at->IsSceneRoot(); at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (dynamic_cast<IPointerClickHandler*>(component.get()) != nullptr) {
                auto* field = dynamic_cast<InputField*>(component.get());
                return field != nullptr && field->IsInteractable() ? field : nullptr;
            }
        }
    }
    return nullptr;
}

// Typed text as a one-line field takes it: no control characters.
std::string OneLine(std::string_view text) {
    std::string line;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            line.push_back(c);
        }
    }
    return line;
}
} // namespace

// clang-format off
EM_JS(void, WordgamePageStart, (const char* title), { WordgameWeb.start(UTF8ToString(title)); });
EM_JS(void, WordgameOpenLink, (const char* url), { WordgameWeb.openLink(UTF8ToString(url)); });
EM_JS(void, WordgameConsoleLine, (const char* line), { WordgameWeb.log(UTF8ToString(line)); });
EM_JS(int, WordgameFirstFrameShown, (), { return WordgameWeb.page.firstFrameAt > 0 ? 1 : 0; });
EM_JS(void, WordgamePrefetch, (const char* file), { WordgameWeb.canvas.prefetch(UTF8ToString(file)); });
EM_JS(void, WordgameTextInput, (int wanted, const char* text, double x, double y, double width, double height), {
    WordgameWeb.textInput(wanted !== 0, UTF8ToString(text), x, y, width, height);
});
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
// A tap ending at this point (device pixels) on a text field gives it the
// keyboard at once: the page's text box is focused while the tap's gesture
// lasts, which is when a phone's browser lets it bring up its keyboard, and
// nothing typed before the next frame is lost. 1 when it did.
EMSCRIPTEN_KEEPALIVE int WordgameFocusFieldAt(float x, float y) {
    return current != nullptr && current->FocusFieldAt(x, y) ? 1 : 0;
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

void WebFrontEnd::LogToConsole() {
    Log::SetSink([](const std::string& line) { WordgameConsoleLine(line.c_str()); });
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
    PrefetchShownPictures();
}

// The page fetches each picture when it is first drawn; those of the screen
// the game opens on are asked for now, while the first frame is being made.
void WebFrontEnd::PrefetchShownPictures() {
    std::function<void(Node&)> visit = [&visit](Node& node) {
        if (!node.ActiveInHierarchy()) {
            return;
        }
        if (const Image* image = node.GetComponent<Image>(); image != nullptr && !image->sprite.empty()) {
            if (const Sprites::SpriteInfo* sprite = Sprites::Find(image->sprite)) {
                WordgamePrefetch(sprite->file.c_str());
            }
        }
        for (const auto& child : node.Children()) {
            visit(*child);
        }
    };
    for (const auto& child : loop_.Root().Children()) {
        visit(*child);
    }
}

void WebFrontEnd::Run() {
    // The first frame is made at once rather than at the next animation frame:
    // the screen the game opens on is drawn up to a display frame sooner.
    Frame();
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
    case kReplace:
        if (InputField* field = FocusedInputField()) {
            field->SetText(OneLine(text));
        }
        break;
    case kClosed:
        if (InputField* field = FocusedInputField()) {
            field->DeactivateInputField();
        }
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
    if (afterFirstFrame_ && (WordgameFirstFrameShown() != 0 || ++framesBeforeWhole_ > kFirstFrameWaitFrames)) {
        auto work = std::move(afterFirstFrame_);
        afterFirstFrame_ = nullptr;
        work();
    }
    loop_.StepRealTime();
    if (!firstFrameStepped_) {
        // What the first frame's own start-up showed (a loading bar) is asked for too.
        firstFrameStepped_ = true;
        PrefetchShownPictures();
    }
    UpdateTextBox();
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

bool WebFrontEnd::FocusFieldAt(float pixelX, float pixelY) {
    ui_.RebuildLayouts();
    const auto hits = ui_.RaycastAll(PixelToCanvas(pixelX, pixelY));
    InputField* field = hits.empty() ? nullptr : FieldUnder(hits.front().node);
    if (field == nullptr) {
        return false;
    }
    // The tap's own click, on the next frame, finds the field focused already.
    field->ActivateInputField();
    UpdateTextBox();
    return true;
}

// The page's text box follows the focused field: focused over the field's
// place with its text while one is, blurred (the keyboard closes) after.
void WebFrontEnd::UpdateTextBox() {
    InputField* field = FocusedInputField();
    if (field == typingInto_) {
        return;
    }
    typingInto_ = field;
    if (field == nullptr) {
        WordgameTextInput(0, "", 0, 0, 0, 0);
        return;
    }
    const Rect pixels = mapping_.CanvasToScreen(RectLayout::WorldRect(field->GetNode()));
    WordgameTextInput(1, field->GetText().c_str(), pixels.x / pixelRatio_, pixels.y / pixelRatio_,
                      pixels.width / pixelRatio_, pixels.height / pixelRatio_);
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
