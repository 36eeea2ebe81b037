#pragma once

#include "level/LevelRecord.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The stored form of one level: a JSON object at
// "<Edition>/_LevelData/level<N>_Default.json" carrying every field of the
// level record (see "Level assets" in docs/content.md). Missing fields take
// the record's defaults; a field of the wrong kind, a letter that is not one
// character or a board outside 1..32 columns and 1..64 rows is an error.
namespace LevelAsset {
// "English/_LevelData/level12_Default" (the resource path, without extension).
std::string ResourcePath(int languageType, int level);

// Reads an asset. On failure returns nothing and says why in `error`.
std::optional<LevelRecord> FromJson(const nlohmann::json& asset, std::string& error);
std::optional<LevelRecord> Parse(std::string_view text, std::string& error);

nlohmann::json ToJson(const LevelRecord& record);
} // namespace LevelAsset
