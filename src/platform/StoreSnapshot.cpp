/*
 * Turns the store's values into JSON text and back. Write wraps each value in an object whose one
 * key names its type, so the int 1 and the float 1.0 stay apart. Read gives up on the whole text
 * when the outer shape or the format is wrong, but drops a single bad entry and goes on.
 */
#include "platform/StoreSnapshot.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

using nlohmann::json;

namespace {
// Read refuses a document with any other number, so raising it shuts out texts written before.
constexpr int kFormat = 1;

// The JSON library would write NaN and infinities as null, losing which one it was; FloatFrom
// knows these three texts.
json FloatJson(float value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return value;
}

// Accepts whole numbers too: 3 is read as 3.0f.
std::optional<float> FloatFrom(const json& value) {
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "nan") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "inf" || text == "-inf") {
            return text == "inf" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}
// The parser keeps non-negative integers as unsigned, and is_number_integer holds for those too,
// so they are tested first. Fetched as signed, 18446744073709551615 would become -1 and pass the
// range test. Out of range, as 2147483648 is, gives nothing, and so does 5.0.
std::optional<int> IntFrom(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}
} // namespace

namespace StoreSnapshot {

std::string Write(const Values& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            entries[key] = {{"int", *number}};
        } else if (const float* real = std::get_if<float>(&value)) {
            entries[key] = {{"float", FloatJson(*real)}};
        } else {
            entries[key] = {{"text", std::get<std::string>(value)}};
        }
    }
    // Texts that are not valid UTF-8 cannot be JSON; their bad bytes become U+FFFD.
    return json{{"format", kFormat}, {"values", entries}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Values> Read(std::string_view text, std::string& error) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto format = document.find("format");
    // The type is checked before get, which throws on a text or an object.
    if (format == document.end() || !format->is_number_integer() || format->get<int>() != kFormat) {
        error = "unknown format";
        return std::nullopt;
    }
    const auto entries = document.find("values");
    if (entries == document.end() || !entries->is_object()) {
        error = "no values";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, entry] : entries->items()) {
        // Exactly one member is required, as two would leave the type open.
        if (entry.is_object() && entry.size() == 1) {
            const auto only = entry.begin();
            const std::string& kind = only.key();
            const json& value = only.value();
            if (kind == "int") {
                if (auto number = IntFrom(value)) {
                    values[key] = *number;
                    continue;
                }
            }
            if (kind == "float") {
                if (auto real = FloatFrom(value)) {
                    values[key] = *real;
                    continue;
                }
            }
            if (kind == "text" && value.is_string()) {
                values[key] = value.get<std::string>();
                continue;
            }
        }
        // Also reached by a known kind whose value does not fit, such as {"int":2147483648}; the
        // key is then absent from the result.
        Log::Line("StoreSnapshot", "skipping a value of unknown kind for " + key);
    }
    return values;
}

} // namespace StoreSnapshot
