/*
 * Joins a class name and a message into one line for the sink, or for standard error when none is
 * set. The switch, the sink and the lines seen by Once share one static LogState, created on first
 * use.
 */
#include "platform/Log.h"

#include "platform/BuildInfo.h"

#include <iostream>
#include <mutex>
#include <unordered_set>

namespace {
struct LogState {
    bool enabled = !BuildInfo::Release();
    Log::Sink sink;
    std::unordered_set<std::string> written;
};

LogState& State() {
    static LogState state;
    return state;
}
} // namespace

void Log::Line(std::string_view className, std::string_view message) {
    LogState& state = State();
    if (!state.enabled) {
        return;
    }
    std::string line;
    line.reserve(className.size() + message.size() + 1);
    line.append(className).append(" ").append(message);
    if (state.sink) {
        state.sink(line);
    } else {
        std::cerr << line << '\n';
    }
}

void Log::Once(std::string_view className, std::string_view message) {
    std::string key;
    key.append(className).append(" ").append(message);
    // The key is stored even while logging is off, so Once will not write that line after a later
    // SetEnabled(true).
    if (State().written.insert(key).second) {
        Line(className, message);
    }
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::Enabled() {
    return State().enabled;
}
void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}
