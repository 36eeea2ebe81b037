#include "app/AppOptions.h"

#include "platform/BuildInfo.h"

#include <charconv>
#include <string_view>

namespace {
bool ParseNumber(std::string_view text, std::uint64_t& value) {
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}
} // namespace

const char* AppOptions::Usage() {
    return "options: --data-dir DIR  --content-dir DIR  --language-type 0..4  --seed N  --demo";
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error) {
    AppOptions options;
    options.languageType = BuildInfo::DefaultLanguageType();
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool takesValue =
            option == "--data-dir" || option == "--content-dir" || option == "--language-type" || option == "--seed";
        if (option == "--demo") {
            options.demo = true;
            continue;
        }
        if (!takesValue) {
            options.rest.emplace_back(option);
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        std::uint64_t number = 0;
        if (option == "--data-dir") {
            options.dataDir = std::string(value);
        } else if (option == "--content-dir") {
            options.contentDir = std::string(value);
        } else if (option == "--language-type") {
            if (!ParseNumber(value, number) || number > 4) {
                error = "--language-type must be 0 (English), 1 (German), 2 (French), 3 (Spanish) or 4 (Bible)";
                return std::nullopt;
            }
            options.languageType = static_cast<int>(number);
        } else {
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
