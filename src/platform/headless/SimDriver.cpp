/*
 * Answers JSON requests, one per line, by running ops on a Loop and a hand-moved clock. Run
 * gathers bytes into lines and hands them to HandleLine, which looks the op up in a table, calls
 * it and turns its result or exception into one answer line. The constructor fills the table with
 * the basic ops; AddOp and AddStateKey extend the table and the snapshot. The clock follows the
 * loop's frame start, so the advance op moves both, while set-clock jumps the clock without
 * running a frame.
 */
#include "platform/headless/SimDriver.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>

using nlohmann::json;

SimDriver::SimDriver(Loop& loop, std::shared_ptr<ManualClockSource> clock) : loop_(loop), clock_(std::move(clock)) {
    // The device clocks move with the virtual clock, frame by frame.
    frameSubscription_ = loop_.frameStart.Subscribe([this] { clock_->Advance(loop_.DeltaTime()); });

    AddOp("advance", [this](const json& request) { return Advance(request); });
    AddOp("pause", [this](const json&) {
        loop_.ApplicationPause(true);
        return json();
    });
    AddOp("resume", [this](const json&) {
        loop_.ApplicationPause(false);
        return json();
    });
    AddOp("set-clock", [this](const json& request) { return SetClock(request); });
    AddOp("state", [this](const json&) { return json{{"state", State()}}; });
    AddOp("quit", [this](const json&) {
        quit_ = true;
        loop_.ApplicationQuit();
        return json();
    });
}

SimDriver::~SimDriver() = default;

void SimDriver::AddOp(std::string name, Op op) {
    ops_[std::move(name)] = std::move(op);
}

void SimDriver::AddStateKey(std::string key, StateKey provider) {
    stateKeys_[std::move(key)] = std::move(provider);
}

double SimDriver::NumberField(const json& request, const char* name) {
    auto found = request.find(name);
    if (found == request.end() || !found->is_number()) {
        throw DriverError(std::string("\"") + name + "\" must be a number");
    }
    const double value = found->get<double>();
    // Callers compare the value with bounds before they convert it. Comparisons such as x < 0 and
    // x > limit are both false for NaN, so it would slip through them.
    if (!std::isfinite(value)) {
        throw DriverError(std::string("\"") + name + "\" must be finite");
    }
    return value;
}

std::string SimDriver::TextField(const json& request, const char* name) {
    auto found = request.find(name);
    if (found == request.end() || !found->is_string()) {
        throw DriverError(std::string("\"") + name + "\" must be a text");
    }
    return found->get<std::string>();
}

json SimDriver::Advance(const json& request) {
    std::int64_t frames = 0;
    // When a request holds both fields, "frames" wins and "seconds" is not read.
    if (request.contains("frames")) {
        const double value = NumberField(request, "frames");
        if (value < 0 || value != std::floor(value)) {
            throw DriverError("\"frames\" must be a whole number of 0 or more");
        }
        if (value > static_cast<double>(kMaxFramesPerAdvance)) {
            throw DriverError("\"frames\" may be at most " + std::to_string(kMaxFramesPerAdvance) + " per line");
        }
        frames = static_cast<std::int64_t>(value);
    } else if (request.contains("seconds")) {
        const double seconds = NumberField(request, "seconds");
        if (seconds < 0) {
            throw DriverError("\"seconds\" must be 0 or more");
        }
        // Time is rounded to whole frames: at 60 frames per second, 0.5 seconds gives 30 frames,
        // 0.01 gives 0.6 and so 1, and 0.005 gives 0.3 and so none.
        const double count = std::round(seconds * loop_.TargetFrameRate());
        if (count > static_cast<double>(kMaxFramesPerAdvance)) {
            throw DriverError("at most " + std::to_string(kMaxFramesPerAdvance) +
                              " frames per line; use set-clock to move the date");
        }
        frames = static_cast<std::int64_t>(count);
    } else {
        throw DriverError("advance needs \"seconds\" or \"frames\"");
    }
    loop_.AdvanceFrames(frames);
    return json();
}

json SimDriver::SetClock(const json& request) {
    // Every field is checked before anything moves: a refused request changes nothing.
    const std::string text = TextField(request, "local");
    auto local = LocalDateTime::ParseIso(text);
    if (!local) {
        throw DriverError("\"local\" must be a date and time like 2026-03-01T09:30:00");
    }
    std::optional<int> offsetSeconds;
    if (request.contains("utcOffsetMinutes")) {
        const double minutes = NumberField(request, "utcOffsetMinutes");
        if (std::fabs(minutes) > 18 * 60) {
            throw DriverError("\"utcOffsetMinutes\" must lie within 18 hours");
        }
        offsetSeconds = static_cast<int>(minutes * 60);
    }
    // "deviceOnly": the player changed the device clock; the game clock keeps its course.
    bool deviceOnly = false;
    if (auto found = request.find("deviceOnly"); found != request.end()) {
        if (!found->is_boolean()) {
            throw DriverError("\"deviceOnly\" must be true or false");
        }
        deviceOnly = found->get<bool>();
    }

    // The offset has to be in place before the subtraction below asks the clock for it. With 60
    // minutes set, 09:30 local becomes 08:30 UTC.
    if (offsetSeconds) {
        clock_->SetUtcOffsetSeconds(*offsetSeconds);
    }
    const std::int64_t utcSeconds = local->WallSeconds() - clock_->UtcOffsetSeconds(local->WallSeconds());
    clock_->SetDeviceUtcMillis(utcSeconds * 1000);
    if (!deviceOnly) {
        GameClock::Anchor();
    }
    // The answer holds the game clock's time, which with "deviceOnly" need not match the requested
    // one.
    return json{{"local", GameClock::Now().ToIso()}};
}

// Walks the tree depth first with a stack of its own. Children go on in reverse so that the first
// one comes off first: for A with children B and C, followed by D, the paths come out as A, B, C,
// D. The root itself is not listed.
json SimDriver::ActiveNodePaths() {
    json paths = json::array();
    std::vector<Node*> pending;
    for (auto it = loop_.Root().Children().rbegin(); it != loop_.Root().Children().rend(); ++it) {
        pending.push_back(it->get());
    }
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        // Skipping a node here drops its whole subtree, because its children are not pushed.
        if (!node->ActiveInHierarchy() || node->IsDestroyed()) {
            continue;
        }
        paths.push_back(node->Path());
        for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) {
            pending.push_back(it->get());
        }
    }
    return paths;
}

json SimDriver::State() {
    json state = {{"time", loop_.Time()}, {"frame", loop_.FrameCount()}, {"nodes", ActiveNodePaths()}};
    // Whether a window would sleep now: what keeps the next frame due, and in how many seconds it is.
    const double due = loop_.NextDueTime() - loop_.Time();
    // An infinite wait becomes null, as JSON has no number for infinity.
    state["rest"] = {{"awake", loop_.KeptAwakeBy()}, {"nextDueIn", std::isinf(due) ? json(nullptr) : json(due)}};
    for (const auto& [key, provider] : stateKeys_) {
        state[key] = provider();
    }
    return state;
}

std::string SimDriver::HandleLine(std::string_view line) {
    json answer;
    try {
        json request = json::parse(line, nullptr, false);
        if (request.is_discarded()) {
            throw DriverError("not a JSON line");
        }
        if (!request.is_object()) {
            throw DriverError("a line must be a JSON object");
        }
        auto opField = request.find("op");
        if (opField == request.end() || !opField->is_string()) {
            throw DriverError("missing \"op\"");
        }
        const std::string op = opField->get<std::string>();
        auto found = ops_.find(op);
        if (found == ops_.end()) {
            throw DriverError("unknown op \"" + op + "\"");
        }
        json extra = found->second(request);
        answer = json{{"ok", true}};
        // The op's fields are merged over the answer, so a field named "ok" from an op would
        // replace the true set above.
        if (extra.is_object()) {
            answer.update(extra);
        }
    } catch (const DriverError& error) {
        // The handlers go from the specific types to std::exception, the base of the other two;
        // with the general one first, the distinct messages would be lost.
        answer = json{{"ok", false}, {"error", error.what()}};
    } catch (const json::exception& error) {
        answer = json{{"ok", false}, {"error", std::string("bad request: ") + error.what()}};
    } catch (const std::exception& error) {
        answer = json{{"ok", false}, {"error", std::string("failed: ") + error.what()}};
    }
    // Replace invalid UTF-8 rather than fail on it.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

int SimDriver::Run(std::istream& in, std::ostream& out) {
    std::streambuf* input = in.rdbuf();
    std::string line;
    bool overlong = false;
    bool pending = false;
    const auto answer = [&] {
        if (overlong) {
            out << json{{"ok", false}, {"error", "line longer than 1 MiB"}}.dump() << '\n';
        } else {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
                line.pop_back();
            }
            out << (line.empty() ? json{{"ok", false}, {"error", "empty line"}}.dump() : HandleLine(line)) << '\n';
        }
        out.flush();
        line.clear();
        overlong = false;
        pending = false;
    };
    // Byte by byte from the stream's buffer: answers go out as soon as a line
    // is complete, and an endless line cannot eat the memory.
    while (!quit_) {
        // The result stays an int until the end-of-file test, so a 0xFF byte is not mistaken for
        // the end of input.
        const int next = input->sbumpc();
        if (next == std::char_traits<char>::eof()) {
            break;
        }
        const char c = static_cast<char>(next);
        if (c == '\n') {
            answer();
            continue;
        }
        // Marks that bytes have come in since the last newline. The text alone cannot tell, as it
        // is cleared once a line is overlong.
        pending = true;
        if (!overlong) {
            line.push_back(c);
            // A line of exactly 1,048,576 bytes is still accepted. The next byte drops the text,
            // and the rest is discarded up to the newline, which gives the whole line a single
            // error answer.
            if (line.size() > kMaxLineBytes) {
                overlong = true;
                line.clear();
            }
        }
    }
    // A last line without a newline still gets its answer, unless the quit op has ended the loop.
    if (!quit_ && pending) {
        answer();
    }
    loop_.ApplicationQuit();
    return 0;
}
