/*
 * Pins the game's sense of time and chance: date parsing and calendar fields, a clock that follows
 * elapsed time rather than the device's date, and a seeded random source. The clock test runs on a
 * VirtualGame, whose time the test moves by hand, so expected values are exact. Order matters
 * there: the device time is set first, then anchored, then advanced.
 */
#include "platform/GameClock.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using testing_support::VirtualGame;

TEST(GameClock, FollowsTimeButNotAJumpOfTheDeviceClock) {
    VirtualGame game;
    game.clock->SetDeviceUtcMillis(LocalDateTime::ParseIso("2026-03-01T09:30:00")->WallSeconds() * 1000);
    // Anchoring comes after the device time is set; otherwise that change would itself count as a
    // jump. 09:30:00 plus 90 s then reads 09:31:30.
    GameClock::Anchor();
    game.clock->Advance(90.0);
    EXPECT_EQ(GameClock::Now().ToIso(), "2026-03-01T09:31:30");

    // The player winds the device clock a day on: the game clock does not move.
    game.clock->SetDeviceUtcMillis(game.clock->DeviceUtcMillis() + 86'400'000);
    EXPECT_EQ(GameClock::Now().ToIso(), "2026-03-01T09:31:30");
    GameClock::UsePlainDeviceClock(true);
    EXPECT_EQ(GameClock::Now().ToIso(), "2026-03-02T09:31:30");
    GameClock::UsePlainDeviceClock(false);

    game.clock->SetUtcOffsetSeconds(3600);
    EXPECT_EQ(GameClock::Now().hour, 10) << "local time applies the zone's offset";
}

TEST(GameClock, CalendarFieldsAtTheEdgesOfYears) {
    struct Case {
        const char* iso;
        int dayOfYear;
        int weekday;
    };
    // Weekdays count from Sunday as 0 and days of the year from 1. 2024 is a leap year, so 29
    // February is day 31 + 29 = 60 and 31 December is day 366.
    for (const Case& c :
         {Case{"2024-02-05T00:00:00", 36, 1}, Case{"2023-12-31T23:59:59", 365, 0}, Case{"2024-12-31T12:00:00", 366, 2},
          Case{"2025-01-01T00:00:00", 1, 3}, Case{"2024-02-29T08:00:00", 60, 4}}) {
        auto parsed = LocalDateTime::ParseIso(c.iso);
        ASSERT_TRUE(parsed) << c.iso;
        EXPECT_EQ(parsed->dayOfYear, c.dayOfYear) << c.iso;
        EXPECT_EQ(parsed->weekday, c.weekday) << c.iso;
        EXPECT_EQ(parsed->ToIso(), c.iso);
        EXPECT_EQ(LocalDateTime::FromWallSeconds(parsed->WallSeconds()).ToIso(), c.iso);
    }
}

TEST(GameClock, RejectsDatesThatDoNotExist) {
    for (const char* bad : {"2023-02-29T00:00:00", "2026-13-01T00:00:00", "2026-01-01T24:00:00", "2026-01-01",
                            "2026-01-01T00:00:00Z", "yesterday", "", "1969-12-31T23:59:59"}) {
        EXPECT_FALSE(LocalDateTime::ParseIso(bad)) << bad;
    }
}

TEST(RandomTest, InclusiveRangesAndRepeatableSequences) {
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(1, 6);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u) << "both ends of the range come up";
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Bounds given in reverse still yield a value between them.
    const int swapped = Random::Range(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);

    Random::InitState(7);
    const int a = Random::Range(0, 1'000'000);
    const float b = Random::Value();
    Random::InitState(7);
    // Repeating a sequence needs the same seed and the same order of calls, so the int is drawn
    // before the float again, and the float may be compared exactly.
    EXPECT_EQ(Random::Range(0, 1'000'000), a);
    EXPECT_EQ(Random::Value(), b);
    EXPECT_GE(b, 0.0f);
    EXPECT_LT(b, 1.0f);
    // The widest range must not overflow (the sanitizer build checks this).
    static_cast<void>(Random::Range(INT32_MIN, INT32_MAX));
}
