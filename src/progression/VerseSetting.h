#pragma once

#include "platform/Component.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Bible verse of one level.
struct VerseObject {
    int levelID = 0;    // the level number (informative: the verse of level L is the list's element L - 1)
    std::string book;   // "Genesis"
    std::string number; // chapter and verse, "1:3"
    std::string verse;  // the verse text
};

// The Bible edition's verses, the data asset "Bible/VerseSetting" of the form
// {"VerseList": [{"levelID", "book", "number", "verse"}, ...]}, one element
// per level in level order.
struct VerseSetting {
    static constexpr const char* kResource = "Bible/VerseSetting";
    std::vector<VerseObject> VerseList;

    // The verse of level `level` (from 1), or nothing when the list has none.
    const VerseObject* VerseOf(int level) const;

    // Nothing, and `error` naming the first faulty element, when the document
    // is not of that form.
    static std::optional<VerseSetting> FromJson(const nlohmann::json& document, std::string& error);
    nlohmann::json ToJson() const;
    // The asset from its resource; an empty list, with one log line, when it
    // is missing or faulty.
    static VerseSetting Load();
};

// Rebuilds the verse asset's list from the verse table "Bible/Verse" when it
// starts: a JSON array of {"LevelID", "book", "number", "verse"}, one object
// per level in level order, each value in its text form ("LevelID" an int, as
// a number or a decimal text). A table that is missing or faulty leaves the
// list as it was, with one log line naming the fault.
class VerseCreate : public Component {
public:
    static constexpr const char* kTypeName = "VerseCreate";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr const char* kResource = "Bible/Verse";

    VerseSetting* VerseSettingData = nullptr;

    // Clears `VerseSettingData`'s list and fills it from the table; false (the
    // list untouched) when the table is missing or faulty.
    bool Rebuild();

    // The verses of a table; nothing and `error` naming the first faulty
    // element when it is not of the form above.
    static std::optional<std::vector<VerseObject>> ParseVerse(const nlohmann::json& table, std::string& error);
    // The same from the table's text (not JSON is an error too).
    static std::optional<std::vector<VerseObject>> ParseVerseText(std::string_view text, std::string& error);

protected:
    void Start() override { Rebuild(); }
};
