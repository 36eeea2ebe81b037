/*
 * Checks how numbers and texts are read out of JSON without being wrapped or silently replaced.
 * Int and IntOrText judge a single value, while Reader takes fields by key, leaves the caller's
 * variable alone when it refuses a number, and reports through an error string. A nested reader
 * adds its path prefix and writes to the same string, so the earliest fault wins across levels.
 */
#include "platform/JsonFields.h"

#include <gtest/gtest.h>

#include <limits>

using nlohmann::json;

// Numbers from outside either fit their field or are refused; none wraps.
TEST(JsonFields, WholeNumbersFitTheirFieldOrAreRefused) {
    // The two results differ only for quoted rows: IntOrText also takes digits in text, with
    // spaces around them allowed. 1e3 is refused although it is whole, because the parser stores
    // it as a floating-point number.
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<int> asIntOrText;
    } cases[] = {
        {"0", 0, 0},
        {"-2147483648", std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"4294967295", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"\"42\"", std::nullopt, 42},
        {"\" 7 \"", std::nullopt, 7},
        {"\"99999999999\"", std::nullopt, std::nullopt},
        {"\"4x\"", std::nullopt, std::nullopt},
        {"\"\"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const json value = json::parse(c.text);
        EXPECT_EQ(JsonFields::Int(value), c.asInt);
        EXPECT_EQ(JsonFields::IntOrText(value), c.asIntOrText);
    }
}

TEST(JsonFields, ReaderKeepsTheFirstFaultWithItsPath) {
    const json document = json::parse(R"({"price": 60, "tiers": [{"storage": 18446744073709551615}], "name": 3})");
    std::string error;
    JsonFields::Reader read(document, "", error);
    int price = 0;
    int untouched = 5;
    EXPECT_TRUE(read.Int("price", price));
    EXPECT_EQ(price, 60);
    EXPECT_TRUE(read.Int("absent", untouched));
    EXPECT_EQ(untouched, 5);
    int storage = 1;
    JsonFields::Reader tier = read.Nested((*read.List("tiers"))[0], "tiers[0].");
    EXPECT_FALSE(tier.Int("storage", storage));
    EXPECT_EQ(storage, 1) << "a refused number leaves the field as it was";
    std::string name;
    EXPECT_FALSE(read.Text("name", name));
    // The bad name was the second fault, so the message about storage stands. Its path is the
    // prefix "tiers[0]." joined to the key.
    EXPECT_EQ(error, "tiers[0].storage must be a whole number of 32 bits");

    std::string required;
    // By default an absent key is no fault and keeps the variable; kFails makes it one.
    JsonFields::Reader strict(document, "", required, JsonFields::Reader::Missing::kFails);
    EXPECT_FALSE(strict.Int("absent", untouched));
    EXPECT_EQ(required, "missing absent");
}
