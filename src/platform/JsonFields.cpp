/*
 * Converts JSON values to plain types and refuses those that do not fit. The free functions judge
 * one value and give nullopt on a mismatch; Reader looks a field up with Find, applies the
 * matching check and writes the target only on success. A Reader and those nested from it write to
 * the same error string and keep its first message, so a caller can read many fields and check
 * once at the end.
 */
#include "platform/JsonFields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

using nlohmann::json;

namespace JsonFields {
std::optional<int> Int(const json& value) {
    // Unsigned has to be tried first, because is_number_integer is true for it as well. Read as
    // signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    // A number written with a fraction ends up here, even 5.0.
    return std::nullopt;
}

std::optional<int> IntOrText(const json& value) {
    if (!value.is_string()) {
        return Int(value);
    }
    const std::string& text = value.get_ref<const std::string&>();
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    int number = 0;
    // from_chars skips no blanks, hence the trimming, and may stop early, hence the test against
    // `end`. " 12 " gives 12; "12a", "1.5" and "+5" are refused, and a number too large for int
    // sets `error`.
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<double> Number(const json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

Reader::Reader(const json& object, std::string where, std::string& error, Missing missing)
    : object_(object), where_(std::move(where)), error_(error), missing_(missing) {}

const json* Reader::Find(const char* key) {
    // A value that is not an object is treated as one with no fields, so each lookup counts as
    // missing.
    auto it = object_.is_object() ? object_.find(key) : object_.end();
    if (it == object_.end() || it->is_null()) {
        if (missing_ == Missing::kFails) {
            Fail(where_ + "missing " + key);
        }
        return nullptr;
    }
    return &*it;
}

bool Reader::Fail(const std::string& message) {
    // Later failures often follow from the first, so that one is kept. Returning false lets
    // callers fail and return in one statement.
    if (error_.empty()) {
        error_ = message;
    }
    return false;
}

bool Reader::Int(const char* key, int& out) {
    const json* value = Find(key);
    if (value == nullptr) {
        // When missing fields fail, Find has already recorded the message, so only the result is
        // left to give.
        return missing_ == Missing::kKeeps;
    }
    const auto number = JsonFields::Int(*value);
    if (!number) {
        // The ending tells the two causes apart: 3000000000 is whole but must be "of 32 bits",
        // while 2.5 gets the shorter message.
        return Fail(where_ + key + " must be a whole number" + (value->is_number_integer() ? " of 32 bits" : ""));
    }
    out = *number;
    return true;
}

bool Reader::Number(const char* key, double& out) {
    const json* value = Find(key);
    if (value == nullptr) {
        return missing_ == Missing::kKeeps;
    }
    const auto number = JsonFields::Number(*value);
    if (!number) {
        return Fail(where_ + key + " must be a finite number");
    }
    out = *number;
    return true;
}

bool Reader::Bool(const char* key, bool& out) {
    const json* value = Find(key);
    if (value == nullptr) {
        return missing_ == Missing::kKeeps;
    }
    if (!value->is_boolean()) {
        return Fail(where_ + key + " must be true or false");
    }
    out = value->get<bool>();
    return true;
}

bool Reader::Text(const char* key, std::string& out) {
    const json* value = Find(key);
    if (value == nullptr) {
        return missing_ == Missing::kKeeps;
    }
    if (!value->is_string()) {
        return Fail(where_ + key + " must be a text");
    }
    out = value->get<std::string>();
    return true;
}

bool Reader::IntList(const char* key, std::vector<int>& out) {
    const json* value = Find(key);
    if (value == nullptr) {
        return missing_ == Missing::kKeeps;
    }
    if (!value->is_array()) {
        return Fail(where_ + key + " must be a list of whole numbers");
    }
    // Filled apart from `out`, so a bad element halfway leaves the caller's list as it was. An
    // empty JSON list does replace it with an empty one.
    std::vector<int> list;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const auto number = JsonFields::Int((*value)[i]);
        if (!number) {
            return Fail(where_ + key + " must be a list of whole numbers of 32 bits");
        }
        list.push_back(*number);
    }
    out = std::move(list);
    return true;
}

// nullptr can mean a missing field or a wrong kind; Ok tells which when missing fields are
// allowed.
const json* Reader::Object(const char* key) {
    const json* value = Find(key);
    if (value != nullptr && !value->is_object()) {
        Fail(where_ + key + " must be an object");
        return nullptr;
    }
    return value;
}

const json* Reader::List(const char* key) {
    const json* value = Find(key);
    if (value != nullptr && !value->is_array()) {
        Fail(where_ + key + " must be a list");
        return nullptr;
    }
    return value;
}

// `name` is appended as it stands, so it must bring its own separator, as in "piggyList[2].". The
// new reader refers to `object` and to the shared error string, and both must outlive it.
Reader Reader::Nested(const json& object, const std::string& name) const {
    return Reader(object, where_ + name, error_, missing_);
}
} // namespace JsonFields
