#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Resources shipped with the app, named by path without extension under the
// content folders ("English/_LevelData/level1_Default"). The build's content
// folder (generated files) is searched before the source one.
namespace Resources {
// Whether a path from a data file stays inside the content folders: relative,
// forward slashes only, no ".." part.
bool SafeResourcePath(std::string_view path);
// The file a resource path names, trying the given extensions in order.
std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions);
// The same in the given folders, searched in order (tools and tests reading another edition's content).
std::optional<std::filesystem::path> FindIn(const std::vector<std::filesystem::path>& folders, std::string_view path,
                                            std::initializer_list<std::string_view> extensions);
// A text resource (.json, .txt or .bytes, as a game engine's text asset).
std::optional<std::string> LoadText(std::string_view path);
// The JSON resource rule: every ".json" is removed from the path, the text
// resource there is parsed whole. Nothing (and, for bad JSON, a log line)
// when it is missing or malformed; the caller decides what then.
std::optional<nlohmann::json> LoadJson(std::string_view path);
} // namespace Resources

namespace Json {
// Parses a whole text; nothing and a log line naming `what` when it is not JSON.
std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what);
} // namespace Json
