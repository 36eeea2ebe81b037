#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// Typed fields of the JSON the game reads from outside (level assets, tables,
// settings, answers of services). A number that does not fit its field is
// refused, never wrapped: an unsigned value past the signed range does not
// turn negative.
namespace JsonFields {
// A JSON whole number (signed or unsigned) that fits an int.
std::optional<int> Int(const nlohmann::json& value);
// As Int, or a text holding such a number (tables keep numbers as either).
std::optional<int> IntOrText(const nlohmann::json& value);
// A finite JSON number.
std::optional<double> Number(const nlohmann::json& value);

// Reads the fields of one object. A missing or null field leaves its target
// as it was (or, for a reader of required fields, fails); a field of the
// wrong kind or out of range fails the read, and the first failure is kept in
// `error`, naming the field with its path (`where` is its prefix, "piggyList[2].").
class Reader {
public:
    enum class Missing { kKeeps, kFails };
    Reader(const nlohmann::json& object, std::string where, std::string& error, Missing missing = Missing::kKeeps);

    bool Int(const char* key, int& out);
    bool Number(const char* key, double& out);
    bool Bool(const char* key, bool& out);
    bool Text(const char* key, std::string& out);
    bool IntList(const char* key, std::vector<int>& out);
    // The nested object or list under `key`, or nullptr (a wrong kind fails the read).
    const nlohmann::json* Object(const char* key);
    const nlohmann::json* List(const char* key);
    // A reader of a nested object, its path continuing this one's.
    Reader Nested(const nlohmann::json& object, const std::string& name) const;

    bool Fail(const std::string& message);
    bool Ok() const { return error_.empty(); }
    const std::string& Where() const { return where_; }

private:
    const nlohmann::json* Find(const char* key);

    const nlohmann::json& object_;
    std::string where_;
    std::string& error_;
    Missing missing_;
};
} // namespace JsonFields
