#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of the score table: the total score reached after a level and the
// share of players (a percentage) that score beats.
struct ScoreObject {
    int score = 0;
    float rank = 0.0f;
};

// The score table every edition shares, the data asset "ScoreSetting" of the
// form {"ScoreList": [{"score": int, "rank": number}, ...]}. Row L - 1 holds the
// total score after winning level L. The running game only reads it.
struct ScoreSetting {
    std::vector<ScoreObject> ScoreList;

    // Reads the rows of a table: a JSON array of objects with an integer
    // "score" (0 and up) and a "rank" within 0..100, scores strictly rising.
    // Nothing, and `error` naming the first faulty row, otherwise.
    static std::optional<std::vector<ScoreObject>> ReadRows(const nlohmann::json& rows, std::string& error);
    // The asset's JSON form, with the rows read as above.
    static std::optional<ScoreSetting> FromJson(const nlohmann::json& document, std::string& error);
    nlohmann::json ToJson() const;
    // The asset from the resource "ScoreSetting"; an empty table, with one log
    // line, when it is missing or faulty.
    static ScoreSetting Load();

    // The rank a total score earns, walking the table from row `startIndex`:
    // the first row's rank below its score, the last row's at or above the last
    // score, otherwise the rank of the last row whose score is at most
    // `totalScore`. Nothing when `startIndex` is past the table's end.
    std::optional<float> RankFor(int totalScore, std::size_t startIndex = 0) const;
    // A rank in its shortest decimal form: 90 gives "90", 85.5 gives "85.5".
    static std::string ShortestText(float value);
};

// Authoring: fills ScoreSetting from the JSON text resource "score" (an array
// of {"score", "rank"} objects). Run by the build, never by the running game.
class ScoreCreate {
public:
    // Reads "score", writes `contentFolder`/ScoreSetting.json and logs the row
    // count. The number of rows, or nothing (with the reason logged) when
    // "score" is missing or faulty or the asset cannot be written.
    static std::optional<std::size_t> BuildScore(const std::filesystem::path& contentFolder);
    // The rows of a "score" text; nothing and `error` when it is faulty.
    static std::optional<std::vector<ScoreObject>> ParseScore(std::string_view text, std::string& error);
};
