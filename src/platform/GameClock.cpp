/*
 * Provides the game's time and converts between calendar dates and seconds. One shared state holds
 * the clock source, a reference pair of wall and monotonic readings, and the correction. UtcMillis
 * adds the monotonic time elapsed since that pair was taken, and LocalWallSeconds and Now build on
 * it by adding the zone offset and splitting the result into a date. The pair is taken on first
 * use, and replacing the source discards it.
 */
#include "platform/GameClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
struct ClockState {
    std::shared_ptr<ClockSource> source = std::make_shared<SystemClockSource>();
    // The two anchor readings below mean something only while this is true, and they must come
    // from the same source.
    bool anchored = false;
    std::int64_t anchorUtcMillis = 0;
    double anchorMonotonic = 0.0;
    std::int64_t offsetMillis = 0;
    bool plain = false;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end. For 1970-01-01 the year
    // becomes 1969, so era is 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 gives
    // 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; ParseIso checks it before calling.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}
} // namespace

std::string LocalDateTime::ToIso() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text) {
    LocalDateTime parsed;
    char separator = 0;
    int consumed = 0;
    const std::string copy(text);
    const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &parsed.year, &parsed.month, &parsed.day,
                                   &separator, &parsed.hour, &parsed.minute, &parsed.second, &consumed);
    // The %n count is not among the seven fields. Comparing it with the length rejects trailing
    // text, such as a zone suffix "Z".
    if (fields != 7 || static_cast<std::size_t>(consumed) != copy.size() || (separator != 'T' && separator != ' ')) {
        return std::nullopt;
    }
    if (parsed.year < 1970 || parsed.year > 9999 || parsed.month < 1 || parsed.month > 12 || parsed.day < 1 ||
        parsed.day > DaysInMonth(parsed.year, parsed.month) || parsed.hour < 0 || parsed.hour > 23 ||
        parsed.minute < 0 || parsed.minute > 59 || parsed.second < 0 || parsed.second > 59) {
        return std::nullopt;
    }
    // The round trip through seconds fills in dayOfYear and weekday, which the text does not
    // carry.
    return FromWallSeconds(parsed.WallSeconds());
}

std::int64_t LocalDateTime::WallSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

LocalDateTime LocalDateTime::FromWallSeconds(std::int64_t wallSeconds) {
    std::int64_t days = wallSeconds / 86400;
    std::int64_t rest = wallSeconds % 86400;
    // Division truncates toward zero, so times before 1970 are moved to the previous day: -1
    // becomes day -1 with 86399 seconds left, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil from days (Howard Hinnant's algorithm).
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);

    LocalDateTime result;
    result.year = static_cast<int>(y);
    result.month = static_cast<int>(m);
    result.day = static_cast<int>(d);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest % 3600 / 60);
    result.second = static_cast<int>(rest % 60);
    result.dayOfYear = static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
    // Adding 11 keeps the sum positive for negative days, whose remainder can be as low as -6. Day
    // 0 gives 4, Thursday, and day -1 gives 3.
    result.weekday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    return result;
}

std::int64_t SystemClockSource::DeviceUtcMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemClockSource::UtcOffsetSeconds(std::int64_t utcSeconds) {
    const auto time = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff);
}

double SystemClockSource::MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ManualClockSource::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0)) {
        return;
    }
    monotonic_ += seconds;
    millisRemainder_ += seconds * 1000.0;
    // Only whole milliseconds reach the wall clock and the fraction is carried over. Three steps
    // of 1/60 s add 16, 17 and 17, together 50; the small allowance keeps a sum just under a whole
    // number from losing one.
    const auto whole = static_cast<std::int64_t>(std::floor(millisRemainder_ + 1e-6));
    deviceUtcMillis_ += whole;
    millisRemainder_ -= static_cast<double>(whole);
}

void GameClock::SetSource(std::shared_ptr<ClockSource> source) {
    ClockState& state = State();
    state.source = source ? std::move(source) : std::make_shared<SystemClockSource>();
    // Monotonic readings of two sources cannot be compared, so the next reading anchors anew. The
    // offset and the plain setting stay. A null source restores the system clocks.
    state.anchored = false;
}

ClockSource& GameClock::Source() {
    return *State().source;
}

void GameClock::Anchor() {
    ClockState& state = State();
    state.anchorUtcMillis = state.source->DeviceUtcMillis();
    state.anchorMonotonic = state.source->MonotonicSeconds();
    state.anchored = true;
}

std::int64_t GameClock::UtcMillis() {
    ClockState& state = State();
    // The plain clock skips both the anchor and the correction, so changes to the device clock
    // show at once.
    if (state.plain) {
        return state.source->DeviceUtcMillis();
    }
    if (!state.anchored) {
        Anchor();
    }
    const double elapsed = state.source->MonotonicSeconds() - state.anchorMonotonic;
    // Rounded: frame times are sums of 1/60 s that land a hair under whole milliseconds.
    return state.anchorUtcMillis + std::llround(elapsed * 1000.0) + state.offsetMillis;
}

std::int64_t GameClock::DeviceUtcMillis() {
    return State().source->DeviceUtcMillis();
}

std::int64_t GameClock::LocalWallSeconds() {
    std::int64_t utcMillis = UtcMillis();
    // Rounds down for negative times as well: -1 ms belongs to second -1, where plain division
    // would give 0.
    std::int64_t utcSeconds = utcMillis / 1000 - (utcMillis % 1000 < 0 ? 1 : 0);
    // The offset is looked up for the game's own moment, so daylight saving follows the game date
    // and not the device's.
    return utcSeconds + State().source->UtcOffsetSeconds(utcSeconds);
}

LocalDateTime GameClock::Now() {
    return LocalDateTime::FromWallSeconds(LocalWallSeconds());
}

void GameClock::SetOffsetMillis(std::int64_t offset) {
    State().offsetMillis = offset;
}

void GameClock::UsePlainDeviceClock(bool plain) {
    State().plain = plain;
}

bool GameClock::UsesPlainDeviceClock() {
    return State().plain;
}
