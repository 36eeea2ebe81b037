/*
 * Turns score tables from JSON into checked rows, looks ranks up in them and writes them back out.
 * Both ways in, FromJson for the asset and ScoreCreate::ParseScore for the authoring text, end in
 * ReadRows, so the same rules hold for both. BuildScore reads the text, checks it and writes the
 * result of ToJson, the form that Load reads. RankFor relies on the rising scores that ReadRows
 * enforces.
 */
#include "progression/ScoreSetting.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "progression/DataAssetLoad.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
// The index counts from 0, so the table's first row is reported as "score row 0".
std::string RowError(std::size_t index, const std::string& what) {
    return "score row " + std::to_string(index) + ": " + what;
}

// The double a float's shortest decimal form reads as, so 5.9f is stored as 5.9
// and not as 5.900000095367432.
double ShortestDecimal(float value) {
    return std::isfinite(value) ? std::strtod(ScoreSetting::ShortestText(value).c_str(), nullptr) : value;
}
} // namespace

// Stops at the first faulty row and returns nothing, so a caller never gets part of a table. An
// empty array is valid and gives no rows.
std::optional<std::vector<ScoreObject>> ScoreSetting::ReadRows(const nlohmann::json& rows, std::string& error) {
    if (!rows.is_array()) {
        error = "the score table must be a JSON array";
        return std::nullopt;
    }
    std::vector<ScoreObject> list;
    list.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        if (!row.is_object()) {
            error = RowError(i, "must be an object");
            return std::nullopt;
        }
        auto score = row.find("score");
        auto rank = row.find("rank");
        if (score == row.end() || rank == row.end()) {
            error = RowError(i, score == row.end() ? "missing score" : "missing rank");
            return std::nullopt;
        }
        if (!score->is_number_integer()) {
            error = RowError(i, "score must be an integer");
            return std::nullopt;
        }
        constexpr std::int64_t kMaxScore = std::numeric_limits<int>::max();
        // A whole number may be held signed or unsigned. Comparing each in its own type keeps a
        // huge unsigned value from wrapping to a negative one, and the bound makes the later cast
        // to int exact: 2147483647 passes, 2147483648 does not.
        const bool inRange = score->is_number_unsigned()
                                 ? score->get<std::uint64_t>() <= std::uint64_t{kMaxScore}
                                 : score->get<std::int64_t>() >= 0 && score->get<std::int64_t>() <= kMaxScore;
        if (!inRange) {
            error = RowError(i, "score must be within 0.." + std::to_string(kMaxScore));
            return std::nullopt;
        }
        if (!rank->is_number()) {
            error = RowError(i, "rank must be a number");
            return std::nullopt;
        }
        const double rankValue = rank->get<double>();
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused too.
        if (!(rankValue >= 0.0 && rankValue <= 100.0)) {
            error = RowError(i, "rank must be a percentage within 0..100");
            return std::nullopt;
        }
        const int scoreValue = static_cast<int>(score->get<std::int64_t>());
        // RankFor stops at the first row above the total, so scores have to rise strictly. After a
        // row with 40, another 40 is refused and 41 is accepted.
        if (!list.empty() && scoreValue <= list.back().score) {
            error = RowError(i, "score " + std::to_string(scoreValue) + " must be above the row before's " +
                                    std::to_string(list.back().score));
            return std::nullopt;
        }
        list.push_back({scoreValue, static_cast<float>(rankValue)});
    }
    return list;
}

std::optional<ScoreSetting> ScoreSetting::FromJson(const nlohmann::json& document, std::string& error) {
    auto rows = document.is_object() ? document.find("ScoreList") : document.end();
    if (!document.is_object() || rows == document.end()) {
        error = "ScoreSetting must be an object with the array ScoreList";
        return std::nullopt;
    }
    auto list = ReadRows(*rows, error);
    if (!list) {
        return std::nullopt;
    }
    return ScoreSetting{std::move(*list)};
}

nlohmann::json ScoreSetting::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const ScoreObject& row : ScoreList) {
        rows.push_back({{"score", row.score}, {"rank", ShortestDecimal(row.rank)}});
    }
    return {{"ScoreList", std::move(rows)}};
}

ScoreSetting ScoreSetting::Load() {
    auto document = LoadDataAsset("ScoreSetting", "ScoreSetting");
    if (!document) {
        return {};
    }
    std::string error;
    auto setting = FromJson(*document, error);
    if (!setting) {
        Log::Line("ScoreSetting", error + ", loaded empty");
        return {};
    }
    return std::move(*setting);
}

// With rows (10, 5), (20, 8), (30, 12) as score and rank, a total of 25 from row 0 walks to the
// second row and gives 8, and a total of 4 gives the first row's 5. From row 2 the same 25 gives
// 12, since earlier rows are not looked at.
std::optional<float> ScoreSetting::RankFor(int totalScore, std::size_t startIndex) const {
    if (startIndex >= ScoreList.size()) {
        return std::nullopt;
    }
    if (totalScore < ScoreList[startIndex].score) {
        return ScoreList[startIndex].rank;
    }
    float rank = ScoreList[startIndex].rank;
    for (std::size_t i = startIndex; i < ScoreList.size() && ScoreList[i].score <= totalScore; ++i) {
        rank = ScoreList[i].rank;
    }
    return rank;
}

std::optional<std::vector<ScoreObject>> ScoreCreate::ParseScore(std::string_view text, std::string& error) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "score is not JSON";
        return std::nullopt;
    }
    return ScoreSetting::ReadRows(document, error);
}

std::optional<std::size_t> ScoreCreate::BuildScore(const std::filesystem::path& contentFolder) {
    auto text = Resources::LoadText("score");
    if (!text) {
        Log::Line("ScoreCreate", "no resource score");
        return std::nullopt;
    }
    std::string error;
    auto rows = ParseScore(*text, error);
    if (!rows) {
        Log::Line("ScoreCreate", error);
        return std::nullopt;
    }
    // Writing starts only after the rows have passed the checks, so a faulty "score" leaves an
    // earlier asset file as it is.
    const ScoreSetting setting{std::move(*rows)};
    const std::filesystem::path assetFile = contentFolder / "ScoreSetting.json";
    std::filesystem::create_directories(contentFolder);
    if (!Files::WriteAtomically(assetFile, setting.ToJson().dump() + "\n")) {
        Log::Line("ScoreCreate", "could not write " + assetFile.string());
        return std::nullopt;
    }
    Log::Line("ScoreCreate", std::to_string(setting.ScoreList.size()) + " rows");
    return setting.ScoreList.size();
}

// Found by precision rather than with std::to_chars, whose floating-point forms the browser
// build's standard library lacks; fixed-point, as ranks are percentages.
std::string ScoreSetting::ShortestText(float value) {
    std::array<char, 64> text{};
    if (std::isfinite(value) && std::fabs(value) < 1e9f) {
        // Tries 0 to 12 decimals and stops at the first text that reads back as the same float.
        // For 85.5, "86" does not match and "85.5" does.
        for (int decimals = 0; decimals <= 12; ++decimals) {
            std::snprintf(text.data(), text.size(), "%.*f", decimals, static_cast<double>(value));
            if (static_cast<float>(std::strtod(text.data(), nullptr)) == value) {
                return text.data();
            }
        }
    }
    // Nine significant digits are enough to restore any finite float, so this covers magnitudes
    // from 1e9 up and values too small for twelve decimals.
    std::snprintf(text.data(), text.size(), "%.9g", static_cast<double>(value));
    return text.data();
}
