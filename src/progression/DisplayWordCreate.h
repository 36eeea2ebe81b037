#pragma once

#include "progression/LanguageUISetting.h"

#include <filesystem>
#include <optional>
#include <string>

// The authored per-edition copy of the text table: the JSON object
// `<Edition>/DisplayWordSetting.json` of the form {"DisplayWord": {key: text}}.
struct DisplayWordSetting {
    DisplayWordTable DisplayWord;

    // Nothing, and `error`, when the document is not of that form.
    static std::optional<DisplayWordSetting> FromJson(const nlohmann::json& document, std::string& error);
    nlohmann::json ToJson() const;
};

// Authoring: rebuilds an edition's DisplayWordSetting from "DisplayWord".
// Not called by the running game.
class DisplayWordCreate {
public:
    // Loads "DisplayWord" and the edition's DisplayWordSetting (in `contentFolder`
    // when it is there), clears its table, fills it the way the game builds its
    // text table, writes it back and logs the entry count. The number of
    // entries, or nothing when "DisplayWord" cannot be read.
    static std::optional<std::size_t> BuildDisplayWord(int languageType, const std::filesystem::path& contentFolder);
};
