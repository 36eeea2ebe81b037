#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// Reads the JSON resources the game ships.
class ReadJson {
public:
    // Every ".json" is removed from `path`, the text resource there is parsed
    // whole. Nothing when there is no such resource or it is not JSON; the
    // caller decides what then.
    static std::optional<nlohmann::json> LoadResourceTextfile(std::string_view path);
};
