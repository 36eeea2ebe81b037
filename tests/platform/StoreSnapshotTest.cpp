/*
 * Writes named int, float and text values as JSON text and reads them back. Damage is handled at
 * two levels: text that is no snapshot at all is refused with a reason, while a single bad entry
 * is skipped with a log line and the others are kept.
 */
#include "platform/StoreSnapshot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using testing_support::LogCapture;

TEST(StoreSnapshot, EveryKindOfValueComesBackAsItWasWritten) {
    // Picks values that a JSON number or string easily loses: both ends of int, a float below the
    // normal range, infinities, quotes, a line break and an empty key.
    const StoreSnapshot::Values values{
        {"money", 250},
        {"lowest", std::numeric_limits<int>::min()},
        {"highest", std::numeric_limits<int>::max()},
        {"musicVolume", 0.3f},
        {"tiny", 1.0e-38f},
        {"far", std::numeric_limits<float>::infinity()},
        {"near", -std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"CurDifficultyNumber", std::string("A")},
        {"words", std::string("Größe|cœur|\"quoted\"\n{not json}")},
        {"", 1},
    };
    std::string error;
    const auto back = StoreSnapshot::Read(StoreSnapshot::Write(values), error);
    ASSERT_TRUE(back) << error;
    // Compares kinds as well as values, so 250 coming back as a float would fail.
    EXPECT_EQ(*back, values);

    // NaN is unequal to itself, so it would break the comparison of whole maps and needs its own
    // check.
    const auto nan = StoreSnapshot::Read(StoreSnapshot::Write({{"odd", std::nanf("")}}), error);
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(std::get<float>(nan->at("odd"))));
}

TEST(StoreSnapshot, TextThatIsNotUtf8IsKeptAsFarAsJsonAllows) {
    std::string error;
    // The literal is split because "cd" would otherwise be read as more hex digits of the escape.
    const auto back = StoreSnapshot::Read(StoreSnapshot::Write({{"name", std::string("ab\xff"
                                                                                     "cd")}}),
                                          error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(std::get<std::string>(back->at("name")), "ab\xEF\xBF\xBD"
                                                       "cd");
}

TEST(StoreSnapshot, WhatIsNotASnapshotIsRefusedWithAReason) {
    for (const char* text : {"", "not json", "[1,2]", R"({"values":{}})", R"({"format":2,"values":{}})",
                             R"({"format":1})", R"({"format":1,"values":[]})", "{\"format\":1,\"values\":{"}) {
        // Fresh for each text, so a reason left over from an earlier one cannot pass.
        std::string error;
        EXPECT_FALSE(StoreSnapshot::Read(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(StoreSnapshot, EntriesOfAnUnknownKindAreSkippedAndTheRestKept) {
    LogCapture log;
    std::string error;
    // 4294967296 is 2 to the 32nd and would turn into 0 if cut to 32 bits, so range is checked
    // before narrowing. An entry naming two kinds is skipped as well, since neither can be
    // preferred.
    const auto back = StoreSnapshot::Read(R"({"format":1,"values":{
        "money":{"int":5}, "big":{"int":4294967296}, "negative":{"int":-4294967296}, "half":{"int":1.5},
        "kind":{"blob":"x"}, "two":{"int":1,"text":"a"}, "bare":7, "word":{"text":3}, "level":{"float":"high"}}})",
                                          error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, (StoreSnapshot::Values{{"money", 5}}));
    EXPECT_TRUE(log.Contains("skipping a value of unknown kind for big"));
}
