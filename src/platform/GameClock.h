#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A local calendar date and time.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1; // 1..366
    int weekday = 4;   // 0 Sunday .. 6 Saturday

    // "2026-03-01T09:30:00"
    std::string ToIso() const;
    static std::optional<LocalDateTime> ParseIso(std::string_view text);
    // Seconds since 1970-01-01 00:00 of this wall-clock time, read as if it were UTC.
    std::int64_t WallSeconds() const;
    static LocalDateTime FromWallSeconds(std::int64_t wallSeconds);
};

// What the device offers: its wall clock (which the player may change at
// will), its time zone, and a monotonic clock that only moves forward.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual std::int64_t DeviceUtcMillis() = 0;
    virtual int UtcOffsetSeconds(std::int64_t utcSeconds) = 0;
    virtual double MonotonicSeconds() = 0;
};

// The device's real clocks.
class SystemClockSource final : public ClockSource {
public:
    std::int64_t DeviceUtcMillis() override;
    int UtcOffsetSeconds(std::int64_t utcSeconds) override;
    double MonotonicSeconds() override;
};

// Clocks that tests and the headless driver set by hand and move with the virtual clock.
class ManualClockSource final : public ClockSource {
public:
    std::int64_t DeviceUtcMillis() override { return deviceUtcMillis_; }
    int UtcOffsetSeconds(std::int64_t) override { return utcOffsetSeconds_; }
    double MonotonicSeconds() override { return monotonic_; }

    // Time passes: both clocks move.
    void Advance(double seconds);
    // The player changes the device clock: only the wall clock moves.
    void SetDeviceUtcMillis(std::int64_t millis) { deviceUtcMillis_ = millis; }
    void SetUtcOffsetSeconds(int seconds) { utcOffsetSeconds_ = seconds; }

private:
    std::int64_t deviceUtcMillis_ = 1767225600000; // 2026-01-01 00:00 UTC
    int utcOffsetSeconds_ = 0;
    double monotonic_ = 1000.0;
    double millisRemainder_ = 0.0;
};

// The game clock: the device's local time corrected by an offset, kept steady
// by the monotonic clock so that changing the device clock while the game runs
// does not move it. SetLocalTime (debug) switches to the plain device clock.
class GameClock {
public:
    static void SetSource(std::shared_ptr<ClockSource> source);
    static ClockSource& Source();

    // Local date and time of the game clock.
    static LocalDateTime Now();
    // Local wall time of the game clock, in seconds since 1970 read as UTC.
    static std::int64_t LocalWallSeconds();
    // UTC of the game clock.
    static std::int64_t UtcMillis();
    static std::int64_t UtcSeconds() { return UtcMillis() / 1000; }
    // UTC as the device shows it, uncorrected.
    static std::int64_t DeviceUtcMillis();

    // A measured correction added to the device clock (e.g. from a server's time).
    static void SetOffsetMillis(std::int64_t offset);
    // Re-reads the device clock as the new reference (start-up, set-clock).
    static void Anchor();
    static void UsePlainDeviceClock(bool plain);
    static bool UsesPlainDeviceClock();
};
