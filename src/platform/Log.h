#pragma once

#include <functional>
#include <string>
#include <string_view>

// One line per diagnostic, prefixed by the class that writes it:
//   Log::Line("AdsManager", "interstitial.OnAdLoaded");
// Switched off in release builds. The sink defaults to standard error, so the
// headless driver's standard output stays pure protocol.
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void Line(std::string_view className, std::string_view message);
    // Logs the line only the first time this exact line is written in the run.
    static void Once(std::string_view className, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Replaces where lines go; an empty sink restores standard error.
    static void SetSink(Sink sink);
};
