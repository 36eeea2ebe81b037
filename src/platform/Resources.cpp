/*
 * Turns a resource path into a file on disk, then into text or parsed JSON. LoadJson strips the
 * path and calls LoadText, which goes through Find to FindIn, where the path is checked before the
 * disk is touched. Failure comes back as an empty optional; a refused path or malformed JSON also
 * logs a line, a file not found does not.
 */
#include "platform/Resources.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace Resources {
bool SafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Compares whole parts, so "a/../b" is refused but "a..b" passes. After a trailing slash,
    // start equals the size and the last part is empty.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> FindIn(const std::vector<std::filesystem::path>& folders, std::string_view path,
                                            std::initializer_list<std::string_view> extensions) {
    if (!SafeResourcePath(path)) {
        Log::Line("Resources", "refusing resource path " + std::string(path));
        return std::nullopt;
    }
    for (const auto& root : folders) {
        // Folder order outranks extension order: a ".bytes" file in the first folder wins over a
        // ".json" in the second.
        for (std::string_view extension : extensions) {
            std::filesystem::path candidate = root / std::string(path);
            // Appended as plain text, so a dot already in the name stays.
            candidate += std::string(extension);
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return FindIn({Files::BuildContentFolder(), Files::SourceContentFolder()}, path, extensions);
}

std::optional<std::string> LoadText(std::string_view path) {
    auto file = Find(path, {".json", ".txt", ".bytes"});
    if (!file) {
        return std::nullopt;
    }
    return Files::ReadText(*file);
}

std::optional<nlohmann::json> LoadJson(std::string_view path) {
    std::string stripped(path);
    // Searching again from the start catches a match formed by an erasure: "a.js.jsonon" becomes
    // "a.json", then "a".
    for (std::size_t at = stripped.find(".json"); at != std::string::npos; at = stripped.find(".json")) {
        stripped.erase(at, 5);
    }
    auto text = LoadText(stripped);
    if (!text) {
        return std::nullopt;
    }
    return Json::Parse(*text, stripped);
}
} // namespace Resources

namespace Json {
std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what) {
    // With exceptions off, bad input yields a discarded value instead of a throw.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Line("Json", std::string(what) + " is not valid JSON");
        return std::nullopt;
    }
    return document;
}
} // namespace Json
