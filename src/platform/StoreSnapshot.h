#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The settings store's values as one JSON document, for front ends that keep
// the store as a plain file (the browser, whose private folder is backed by
// its own database): {"format":1,"values":{"money":{"int":250},...}}.
// Floats that JSON cannot hold (infinities, NaN) are written as texts.
namespace StoreSnapshot {
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

std::string Write(const Values& values);
// The values, or nothing with `error` set when the text is not a snapshot.
// Entries of an unknown kind are skipped (logged), as the native store does.
std::optional<Values> Read(std::string_view text, std::string& error);
} // namespace StoreSnapshot
