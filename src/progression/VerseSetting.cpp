/*
 * Reads verse lists from two JSON forms, the asset and the authoring table, and writes the asset
 * form. Both go through ReadList and ReadVerse and differ in the key that holds the level number:
 * "levelID" in the asset, "LevelID" in the table. Parsing is all or nothing, with the first fault
 * reported in `error`. VerseCreate::Rebuild replaces the list of an existing VerseSetting once the
 * whole table has been read.
 */
#include "progression/VerseSetting.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "progression/DataAssetLoad.h"
#include "progression/ReadJson.h"

namespace {
// The index is the list position from 0, so "verse 4" is the element for level 5.
std::string ElementError(std::size_t index, const std::string& what) {
    return "verse " + std::to_string(index) + ": " + what;
}

// A value's text form: a text as it stands, a number as its decimal digits.
std::optional<std::string> TextForm(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Of the numbers only whole ones are turned into text, so 3 becomes "3"; 3.5, true and null
    // are refused.
    if (value.is_number_integer()) {
        return value.dump();
    }
    return std::nullopt;
}

// One verse from an object keyed `idKey` (the table's "LevelID", the asset's "levelID").
std::optional<VerseObject> ReadVerse(const nlohmann::json& element, std::size_t index, const char* idKey,
                                     std::string& error) {
    if (!element.is_object()) {
        error = ElementError(index, "must be an object");
        return std::nullopt;
    }
    VerseObject verse;
    const auto id = element.find(idKey);
    if (id == element.end()) {
        error = ElementError(index, std::string("missing ") + idKey);
        return std::nullopt;
    }
    const auto levelID = JsonFields::IntOrText(*id);
    if (!levelID) {
        error = ElementError(index, std::string(idKey) + " must be a whole number");
        return std::nullopt;
    }
    verse.levelID = *levelID;
    // Pairs each JSON key with the field it fills, so that one loop applies the same checks to the
    // three texts, in this order.
    const std::pair<const char*, std::string*> texts[] = {
        {"book", &verse.book}, {"number", &verse.number}, {"verse", &verse.verse}};
    for (const auto& [key, target] : texts) {
        const auto value = element.find(key);
        if (value == element.end()) {
            error = ElementError(index, std::string("missing ") + key);
            return std::nullopt;
        }
        auto text = TextForm(*value);
        if (!text) {
            error = ElementError(index, std::string(key) + " must be a text");
            return std::nullopt;
        }
        *target = std::move(*text);
    }
    return verse;
}

std::optional<std::vector<VerseObject>> ReadList(const nlohmann::json& list, const char* idKey, std::string& error) {
    if (!list.is_array()) {
        error = "the verses must be a JSON array";
        return std::nullopt;
    }
    std::vector<VerseObject> verses;
    verses.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto verse = ReadVerse(list[i], i, idKey, error);
        if (!verse) {
            // ReadVerse has already filled `error`; the verses read so far are dropped.
            return std::nullopt;
        }
        verses.push_back(std::move(*verse));
    }
    return verses;
}
} // namespace

// The level is used as a position, not looked up by levelID: level 1 gives element 0, and a level
// equal to the list's size gives the last one. The pointer leads into VerseList, so it must not be
// kept across a change of that list, such as VerseCreate::Rebuild.
const VerseObject* VerseSetting::VerseOf(int level) const {
    // The test for values below 1 comes first, as a negative level would become a huge number in
    // the cast.
    if (level < 1 || static_cast<std::size_t>(level) > VerseList.size()) {
        return nullptr;
    }
    return &VerseList[static_cast<std::size_t>(level - 1)];
}

std::optional<VerseSetting> VerseSetting::FromJson(const nlohmann::json& document, std::string& error) {
    if (!document.is_object()) {
        error = "the verse asset must be a JSON object";
        return std::nullopt;
    }
    const auto list = document.find("VerseList");
    if (list == document.end()) {
        error = "the verse asset has no VerseList";
        return std::nullopt;
    }
    auto verses = ReadList(*list, "levelID", error);
    if (!verses) {
        return std::nullopt;
    }
    VerseSetting setting;
    setting.VerseList = std::move(*verses);
    return setting;
}

nlohmann::json VerseSetting::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& v : VerseList) {
        list.push_back({{"levelID", v.levelID}, {"book", v.book}, {"number", v.number}, {"verse", v.verse}});
    }
    return {{"VerseList", std::move(list)}};
}

VerseSetting VerseSetting::Load() {
    const auto document = LoadDataAsset("VerseSetting", kResource);
    if (!document) {
        return {};
    }
    std::string error;
    auto setting = FromJson(*document, error);
    if (!setting) {
        Log::Line("VerseSetting", std::string(kResource) + " " + error + ", loaded empty");
        return {};
    }
    return std::move(*setting);
}

std::optional<std::vector<VerseObject>> VerseCreate::ParseVerse(const nlohmann::json& table, std::string& error) {
    return ReadList(table, "LevelID", error);
}

std::optional<std::vector<VerseObject>> VerseCreate::ParseVerseText(std::string_view text, std::string& error) {
    // Parsing runs without exceptions: bad text gives a discarded value, which is turned into an
    // error here.
    auto table = nlohmann::json::parse(text, nullptr, false);
    if (table.is_discarded()) {
        error = "the verse table is not JSON";
        return std::nullopt;
    }
    return ParseVerse(table, error);
}

bool VerseCreate::Rebuild() {
    // Without a target there is nothing to fill, and this case leaves no log line.
    if (VerseSettingData == nullptr) {
        return false;
    }
    const auto table = ReadJson::LoadResourceTextfile(kResource);
    if (!table) {
        Log::Line("VerseCreate", std::string("no verse table at ") + kResource + ", the verses stay as they were");
        return false;
    }
    std::string error;
    // Read into a local list first, so that a fault found halfway leaves the current verses
    // untouched.
    auto verses = ParseVerse(*table, error);
    if (!verses) {
        Log::Line("VerseCreate", std::string(kResource) + " " + error + ", the verses stay as they were");
        return false;
    }
    VerseSettingData->VerseList.clear();
    VerseSettingData->VerseList = std::move(*verses);
    Log::Line("VerseCreate", std::to_string(VerseSettingData->VerseList.size()) + " verses");
    return true;
}
