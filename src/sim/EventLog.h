#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

// Every statistics upload and analytics event the game sends, one JSON line
// each in "events.jsonl" in the private folder:
//   {"kind":"statistics","protocol":"upload103Statistics","funID":4103,
//    "operationCode":"word_game_win",...,"utc":"2026-01-01T00:00:05.000Z","utcMillis":...}
// Members keep the order in which the game passed the arguments.
class EventLog {
public:
    static EventLog& Shared();

    static std::filesystem::path File();

    // Stamps the event with the game clock's UTC time, appends it to the file
    // and keeps it for the next snapshot.
    void Append(nlohmann::ordered_json event);
    // The events appended since the last call.
    std::vector<nlohmann::ordered_json> TakeRecent();
    void Clear() { recent_.clear(); }

private:
    std::vector<nlohmann::ordered_json> recent_;
};
