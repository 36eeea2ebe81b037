// The score table's text "score" and its ScoreSetting asset.
#include "progression/ScoreSetting.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // The results go unused on purpose: a run passes when parsing, ranking and the trip through
    // JSON finish without a crash.
    if (auto rows = ScoreCreate::ParseScore(text, error)) {
        const ScoreSetting table{std::move(*rows)};
        table.RankFor(0);
        // An empty table asks for score 0, since back() on an empty list is undefined.
        table.RankFor(table.ScoreList.empty() ? 0 : table.ScoreList.back().score, table.ScoreList.size() / 2);
        ScoreSetting::FromJson(table.ToJson(), error);
    }
    // With exceptions off, malformed text comes back as a discarded value instead of a throw.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_discarded()) {
        ScoreSetting::FromJson(document, error);
    }
    return 0;
}
