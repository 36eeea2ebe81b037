#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Loads the JSON form of one of the edition's data assets; nothing, with one
// log line naming the asset, when it is missing or not JSON.
std::optional<nlohmann::json> LoadDataAsset(const std::string& className, const std::string& path);
