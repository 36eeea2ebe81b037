/*
 * Stamps each event, writes it as one JSON line and keeps the stamped object in memory until
 * TakeRecent hands it over or Clear drops it.
 */
#include "sim/EventLog.h"

#include "platform/Files.h"
#include "platform/GameClock.h"
#include "platform/Log.h"

#include <cstdio>

namespace {
std::string UtcText(std::int64_t millis) {
    // Rounds down to the earlier second, so the remainder stays within 0 to 999 before 1970 too:
    // -1 ms gives second -1 and .999, where plain division would give second 0 and a remainder of
    // -1.
    const std::int64_t seconds = millis >= 0 ? millis / 1000 : (millis - 999) / 1000;
    const LocalDateTime date = LocalDateTime::FromWallSeconds(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year, date.month, date.day, date.hour,
                  date.minute, date.second, static_cast<int>(millis - seconds * 1000));
    return text;
}
} // namespace

EventLog& EventLog::Shared() {
    static EventLog log;
    return log;
}

std::filesystem::path EventLog::File() {
    return Files::PrivateFolder() / "events.jsonl";
}

void EventLog::Append(nlohmann::ordered_json event) {
    const std::int64_t millis = GameClock::UtcMillis();
    event["utc"] = UtcText(millis);
    event["utcMillis"] = millis;
    // A record of what went to outside services: in the file at once, no disk sync per line.
    if (!Files::AppendLine(File(), event.dump(), Files::Sync::Written)) {
        Log::Once("EventLog", "could not append to " + File().string());
    }
    // Reached after a failed append too, so the event is still handed to the next TakeRecent.
    recent_.push_back(std::move(event));
}

std::vector<nlohmann::ordered_json> EventLog::TakeRecent() {
    std::vector<nlohmann::ordered_json> taken;
    taken.swap(recent_);
    return taken;
}
