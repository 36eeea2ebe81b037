/*
 * Turns the command line into an AppOptions value and makes the help and version texts. Parse goes
 * through argv once, left to right: switches set a flag, options with a value also consume the
 * next argument, and what it does not know is kept in `rest` for the front end. The first bad
 * value ends the pass with a message in `error` and no options. --help and --version are only
 * recorded here, so printing and exiting are left to the caller.
 */
#include "app/AppOptions.h"

#include "platform/BuildInfo.h"

#include <charconv>
#include <string_view>

namespace {
// True only if the whole text is a decimal number that fits 64 bits. from_chars takes no sign,
// space or prefix, so "-1", "+5" and "0x10" fail, and the `at == end` test turns down "12a".
// `value` may have been written even when the answer is false.
bool ParseNumber(std::string_view text, std::uint64_t& value) {
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

// Splits at the first lower-case 'x': "540x960" gives 540 and 960, while "540x960x2" fails because
// "960x2" is no number. The outputs are written only after both halves pass, and the 8192 limit
// keeps the casts to int in range.
bool ParseSize(std::string_view text, int& width, int& height) {
    const auto cross = text.find('x');
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    if (cross == std::string_view::npos || !ParseNumber(text.substr(0, cross), w) ||
        !ParseNumber(text.substr(cross + 1), h) || w < 90 || h < 160 || w > 8192 || h > 8192) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
} // namespace

std::string AppOptions::Usage() {
    std::string usage = "  --data-dir DIR        the private folder (saves, settings, event log)\n"
                        "  --content-dir DIR     read content from DIR instead of the build's folders\n";
    if (!BuildInfo::Release()) {
        usage += "  --language-type N     edition: 0 English, 1 German, 2 French, 3 Spanish, 4 Bible\n";
    }
    usage += "  --seed N              fix the random generator, so a run repeats exactly\n"
             "  --size WxH            screen size: the window in points (default 540x960), the driver's\n"
             "                        screen in pixels (default 1080x1920); the canvas takes its shape\n"
             "  --demo                the interface demo instead of the game\n"
             "  --help                print this help and exit\n"
             "  --version             print the version and exit\n";
    return usage;
}

std::string AppOptions::VersionLine(const std::string& program) {
    return program + " " + BuildInfo::AppVersion() + (BuildInfo::Release() ? "" : " (development build)");
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error) {
    AppOptions options;
    options.languageType = BuildInfo::DefaultLanguageType();
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // A release build is one edition: it takes no edition switch.
        const bool languageOption = option == "--language-type" && !BuildInfo::Release();
        const bool takesValue = option == "--data-dir" || option == "--content-dir" || languageOption ||
                                option == "--seed" || option == "--size";
        if (option == "--demo") {
            options.demo = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        // An unknown option is kept without its value being recognised: "--foo 3" leaves both
        // "--foo" and "3" in `rest`, in that order.
        if (!takesValue) {
            options.rest.emplace_back(option);
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        // Steps over the value, so the loop never reads it as an option, even if it starts with
        // dashes.
        const std::string_view value = argv[++i];
        std::uint64_t number = 0;
        if (option == "--data-dir") {
            options.dataDir = std::string(value);
        } else if (option == "--size") {
            if (!ParseSize(value, options.screenWidth, options.screenHeight)) {
                error = "--size must look like 1080x2340 (90x160 to 8192x8192)";
                return std::nullopt;
            }
        } else if (option == "--content-dir") {
            options.contentDir = std::string(value);
        } else if (option == "--language-type") {
            if (!ParseNumber(value, number) || number > 4) {
                error = "--language-type must be 0 (English), 1 (German), 2 (French), 3 (Spanish) or 4 (Bible)";
                return std::nullopt;
            }
            options.languageType = static_cast<int>(number);
        } else {
            // Only --seed is left here; a new option that takes a value needs a branch of its own
            // above.
            if (!ParseNumber(value, number)) {
                error = "--seed must be a whole number";
                return std::nullopt;
            }
            options.seed = number;
            options.seedGiven = true;
        }
    }
    return options;
}
