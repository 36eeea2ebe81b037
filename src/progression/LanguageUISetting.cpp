/*
 * Turns the "DisplayWord" JSON into a table of texts for one language type, then copies chosen
 * texts into the label lists and picks the edition's picture paths. SetUpLanguageUI drives this:
 * it clears the static table shared by all screens, parses the resource, has
 * BuildTextTableFromDocument fill the table, and only then runs FillLabels, which reads the table
 * by key. FillPictures depends on the language type alone. Malformed elements are gathered as
 * problem strings and logged, so one bad entry does not stop the setup.
 */
#include "progression/LanguageUISetting.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprites.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <nlohmann/json.hpp>

#include <utility>

using nlohmann::ordered_json;

namespace {
// The language type for which FillPictures hides picture slot 17 and shows slot 18.
constexpr int kBibleEdition = 4;

// Writes element `index` of a label list when the list has it.
template <typename T> void SetElement(std::vector<T>& list, std::size_t index, T value, const char* listName) {
    // The lists are public members and may have been resized, so a short one loses just this entry
    // instead of being written past its end. The list is not grown here.
    if (index >= list.size()) {
        Log::Once(LanguageUISetting::kTypeName, std::string(listName) + " has no element " + std::to_string(index));
        return;
    }
    list[index] = std::move(value);
}
} // namespace

std::string DisplayWordTable::operator[](const std::string& key) const {
    // Uses find because std::map's own operator[] would insert an empty text for a missing key,
    // and Has and Size would then count it.
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        Log::Once(LanguageUISetting::kTypeName, "no text for key " + key);
        return key;
    }
    return found->second;
}

bool DisplayWordTable::Add(const std::string& key, std::string text) {
    // emplace keeps an existing entry, so the first text for a key wins;
    // BuildTextTableFromDocument turns the false into a problem line.
    return texts_.emplace(key, std::move(text)).second;
}

const std::vector<std::string_view>& LanguageUISetting::AllTextKeys() {
    // Built on the first call and shared afterwards, so callers can keep the reference. The views
    // point at string literals, which last for the whole run. The list is kept by hand: a key
    // constant added to the header has to be added here too, at the matching place.
    static const std::vector<std::string_view> keys = {title_btn_play,    map_chapter,
                                                       map_map,           map_quest,
                                                       map_daily,         map_newchapter,
                                                       game_level,        game_topic,
                                                       game_repeatbonus,  game_tooshort,
                                                       game_remind,       nogold_text,
                                                       nogold_btn_no,     nogold_btn_yes,
                                                       bonus_text,        bonus_btn_collect,
                                                       bonus_incomplete,  win_title,
                                                       win_title2,        win_topic,
                                                       win_brilliance,    win_brilliance_text,
                                                       win_btn_next,      win_rate_text,
                                                       shop_title,        shop_title_1,
                                                       shop_title_2,      shop_title_3,
                                                       shop_sale,         shop_hot,
                                                       shop_more,         shop_noad,
                                                       shop_free,         btn_no,
                                                       btn_yes,           gift_title,
                                                       gift_day,          gift_today,
                                                       gift_nextday,      setup_title,
                                                       setup_shop,        setup_rate,
                                                       setup_restore,     setup_music,
                                                       setup_sound,       setup_notify,
                                                       setup_on,          setup_off,
                                                       setup_home,        rate_title,
                                                       rate_text_1,       rate_text_2,
                                                       rate_btn_rate,     quest_title1,
                                                       quest_btn_claim,   quest_string,
                                                       video_btn_invideo, popup_onetimeoffer,
                                                       tuto_prop_clue,    tuto_prop_btn,
                                                       tuto_first,        tuto_second,
                                                       tuto_third,        tuto_bonus,
                                                       tuto_quest,        tuto_dailygift,
                                                       tuto_noad,         tuto_dictionary,
                                                       contact_title1,    contact_title2,
                                                       privacy_title,     contact_text1,
                                                       contact_text2,     piggy_title,
                                                       piggy_text1,       piggy_text2,
                                                       piggy_text3,       piggy_guidetext,
                                                       piggy_btn_ok,      piggy_btn_free,
                                                       piggy_btn_breakit, tuto_newtips1,
                                                       tuto_newtips2,     tuto_newshuffle1,
                                                       tuto_newshuffle2,  tuto_newhint1,
                                                       tuto_newhint2,     tuto_newhint3,
                                                       tuto_newhint4,     sub_picdaily,
                                                       sub_picgetnow,     sub_title,
                                                       sub_title2,        sub_title3,
                                                       sub_title2_ios,    sub_title3_ios,
                                                       sub_continue,      sub_continue2,
                                                       sub_privacy,       sub_CancelPrivacy,
                                                       sub_privacy_ios,   sub_termuse_ios,
                                                       sub_option1a,      sub_option1b,
                                                       sub_option2a,      sub_option2b,
                                                       sub_option1a_ios,  sub_option1b_ios,
                                                       sub_option2a_ios,  sub_option2b_ios,
                                                       shop_sub_title,    shop_sub_coin,
                                                       shop_sub_btn,      sub_reward,
                                                       sub_collect};
    return keys;
}

std::string LanguageUISetting::ReplaceNumber(const std::string& value, const std::string& replace) {
    std::string result;
    result.reserve(value.size());
    // The loop header has no step because the two branches advance by different amounts. Inserted
    // text is not scanned again, so a `replace` that itself contains "%d" cannot loop. "%d/%d"
    // with "5" gives "5/5".
    for (std::size_t at = 0; at < value.size();) {
        // compare stops at the end of the string, so a lone "%" as the last character simply fails
        // to match and is copied.
        if (value.compare(at, 2, "%d") == 0) {
            result += replace;
            at += 2;
        } else {
            result += value[at++];
        }
    }
    return result;
}

bool LanguageUISetting::BuildTextTable(std::string_view resourceText, int languageType, DisplayWordTable& table,
                                       std::vector<std::string>& problems) {
    // The `false` switches parse exceptions off: malformed text becomes a discarded value, which
    // the next method reports as not being an array.
    return BuildTextTableFromDocument(ordered_json::parse(resourceText, nullptr, false), languageType, table, problems);
}

bool LanguageUISetting::BuildTextTableFromDocument(const ordered_json& document, int languageType,
                                                   DisplayWordTable& table, std::vector<std::string>& problems) {
    // The one case that returns false, with the table still untouched. After this a bad element
    // costs only itself, and the result is true even if every element was skipped.
    if (document.is_discarded() || !document.is_array()) {
        problems.push_back("DisplayWord is not a JSON array");
        return false;
    }
    for (std::size_t i = 0; i < document.size(); ++i) {
        const ordered_json& element = document[i];
        const std::string where = "DisplayWord element " + std::to_string(i);
        // The empty() test also guards the std::prev below, which needs at least one member to
        // step back to.
        if (!element.is_object() || element.empty()) {
            problems.push_back(where + " is not an object with a text key");
            continue;
        }
        // An element with several keys contributes its last one.
        const auto last = std::prev(element.end());
        // ordered_json keeps members in the order they were written, so the last one is the last
        // in the text, where plain json would give the alphabetically last. From {"a": [...], "b":
        // [...]} only "b" is read, and "a" is passed over without a problem line.
        const std::string& key = last.key();
        const ordered_json& texts = last.value();
        // The order of these tests matters: a negative type is rejected before the cast could turn
        // it into a huge index, and the size is checked before the element is touched. Type 4 with
        // four texts is skipped because 4 >= 4. A null or a number in the slot is skipped as well,
        // since get<std::string> would throw on it.
        if (!texts.is_array() || languageType < 0 || static_cast<std::size_t>(languageType) >= texts.size() ||
            !texts[static_cast<std::size_t>(languageType)].is_string()) {
            problems.push_back(where + " (" + key + ") has no text for language type " + std::to_string(languageType));
            continue;
        }
        if (!table.Add(key, texts[static_cast<std::size_t>(languageType)].get<std::string>())) {
            problems.push_back(where + " repeats the key " + key);
        }
    }
    return true;
}

// The new value is JSON null, so the pointer can be dereferenced from the start. Defined here
// because the header sees only json's forward declaration.
LanguageUISetting::LanguageUISetting() : DisplayWordData(std::make_unique<ordered_json>()) {}

// unique_ptr needs the complete json type to delete its value, so this cannot be defaulted in the
// header.
LanguageUISetting::~LanguageUISetting() = default;

void LanguageUISetting::SetUpLanguageUI() {
    // Set before the work and whatever its outcome, so a later EnsureSetUp, including the one in
    // Start, does not load again even if the resource was absent. Calling this method directly
    // bypasses the flag and rebuilds everything.
    setUp_ = true;
    const int languageType = GameManager::Instance().getLanguageType();
    // Add refuses keys that are already present, so without this a second setup would keep the
    // previous language's texts and report them as repeats.
    DisplayWord.Clear();
    if (auto text = Resources::LoadText("DisplayWord")) {
        std::vector<std::string> problems;
        *DisplayWordData = ordered_json::parse(*text, nullptr, false);
        BuildTextTableFromDocument(*DisplayWordData, languageType, DisplayWord, problems);
        for (const std::string& problem : problems) {
            Log::Line(kTypeName, problem);
        }
        // Leaves readers of DisplayWordData with an ordinary null, the same state as before
        // loading, instead of a discarded value.
        if (DisplayWordData->is_discarded()) {
            *DisplayWordData = nullptr;
        }
    } else {
        Log::Line(kTypeName, "no resource DisplayWord: every label shows its key");
    }
    playerData = GetNode().GetComponent<CurrentGameData>();
    // Has to follow the table build, because labels are copies: they do not change when the table
    // does.
    FillLabels();
    FillPictures(languageType);
}

// Each pair below is a list position and a text key. Positions that are not named keep their
// content, as Subscribe_Text 4, 17 and 18 do. A key without a text puts the key itself into the
// label.
void LanguageUISetting::FillLabels() {
    auto fill = [](std::vector<std::string>& list, const char* listName,
                   std::initializer_list<std::pair<std::size_t, const char*>> entries) {
        for (const auto& [index, key] : entries) {
            SetElement(list, index, DisplayWord[key], listName);
        }
    };
    fill(setting_Text, "setting_Text",
         {{0, setup_title},
          {1, setup_shop},
          {2, setup_rate},
          {3, setup_restore},
          {4, setup_music},
          {5, setup_sound},
          {6, setup_notify}});
    fill(Daily_Text, "Daily_Text", {{0, gift_title}});
    fill(Shop_Text, "Shop_Text", {{0, shop_title}, {1, shop_title_1}, {2, shop_title_3}});
    // setup_rate also fills setting_Text 2, so editing that text changes both labels.
    fill(Rating_Text, "Rating_Text", {{0, setup_rate}, {1, rate_text_1}, {2, rate_text_2}, {3, rate_btn_rate}});
    fill(InGame_Text, "InGame_Text",
         {{0, nogold_text},
          {1, nogold_btn_no},
          {2, nogold_btn_yes},
          {3, bonus_text},
          {4, bonus_btn_collect},
          {5, bonus_incomplete},
          {6, tuto_newhint4}});
    fill(WinGame_Text, "WinGame_Text", {{0, win_btn_next}, {1, win_brilliance}, {2, win_rate_text}});
    fill(Other_Text, "Other_Text",
         {{0, video_btn_invideo},
          {1, popup_onetimeoffer},
          {2, quest_btn_claim},
          {3, map_map},
          {4, map_quest},
          {5, map_newchapter},
          {6, privacy_title}});
    // Gives every slot the same caption first; the fill after it replaces slots 6 to 9, leaving 0
    // to 5 with tuto_prop_btn. In the reverse order the loop would wipe those four.
    for (std::string& label : NewGuide_Text) {
        label = DisplayWord[tuto_prop_btn];
    }
    fill(NewGuide_Text, "NewGuide_Text", {{6, tuto_prop_clue}, {7, tuto_noad}, {8, tuto_quest}, {9, tuto_dailygift}});
    fill(Piggy_Text, "Piggy_Text", {{0, piggy_title}, {1, piggy_guidetext}, {2, piggy_btn_ok}, {3, piggy_btn_breakit}});
    fill(Subscribe_Text, "Subscribe_Text",
         {{0, sub_picdaily},
          {1, sub_picgetnow},
          {2, sub_title},
          {9, sub_continue},
          {10, sub_continue2},
          {11, sub_privacy},
          {12, shop_sub_title},
          {13, shop_sub_btn},
          {14, shop_sub_coin},
          {15, sub_reward},
          {16, sub_collect},
          {19, sub_CancelPrivacy}});
    // Joins two texts into one label on separate lines, which the one-key-per-slot form of `fill`
    // cannot express.
    SetElement(Subscribe_Text, 3, DisplayWord[sub_title2] + "\n" + DisplayWord[sub_title3], "Subscribe_Text");
    fill(Subscribe_Text, "Subscribe_Text",
         {{5, sub_option1a}, {6, sub_option1b}, {7, sub_option2a}, {8, sub_option2b}});
}

void LanguageUISetting::FillPictures(int languageType) {
    // A name's position is its slot in Common_Image: the loop handles 0 to 16, and 17 is treated
    // separately below. Slot 18 has no name because only its visibility is set. Inserting a name
    // in the middle would shift every later slot.
    static const char* const names[] = {
        "btn_01",         "icon_cp08",      "icon_cp07", "icon_cp10",     "setting_Daily",        "setting_Achievement",
        "setting_icon05", "setting_icon04", "pic_good",  "pic_Wonderful", "pic_amazing",          "pic_awesome",
        "pic_excellent",  "pic_Incredible", "icon_cp11", "shop_adsicon",  "Gift bottom plate_01", "Gift title_01"};
    const std::string folder = GameManager::LanguageFolder(languageType) + "/Common/";
    auto sprite = [&folder](const char* name) {
        const std::string path = folder + name;
        // An edition that lacks the sprite gets an empty path; no other edition's folder is tried.
        return Sprites::Has(path) ? path : std::string();
    };
    const bool bible = languageType == kBibleEdition;
    for (std::size_t i = 0; i < 17; ++i) {
        // Starts from a copy so that `shown`, which the loop does not set, survives the write
        // back. If the list is too short, a default picture stands in and SetElement then drops
        // it.
        EditionPicture picture = i < Common_Image.size() ? Common_Image[i] : EditionPicture{};
        picture.sprite = sprite(names[i]);
        // True only for slot 16, "Gift bottom plate_01"; the other slots in the loop are reset to
        // false.
        picture.nativeSize = i == 16;
        SetElement(Common_Image, i, picture, "Common_Image");
    }
    EditionPicture title = Common_Image.size() > 17 ? Common_Image[17] : EditionPicture{};
    // Language type 4 only hides this slot and leaves its sprite path as it was. The other types
    // set `shown` back to true, which matters when setup runs again after type 4.
    if (bible) {
        title.shown = false;
    } else {
        title.sprite = sprite(names[17]);
        title.shown = true;
    }
    SetElement(Common_Image, 17, title, "Common_Image");
    EditionPicture bibleOnly = Common_Image.size() > 18 ? Common_Image[18] : EditionPicture{};
    // The reverse of slot 17: visible exactly when that one is hidden. Its sprite is left alone.
    bibleOnly.shown = bible;
    SetElement(Common_Image, 18, bibleOnly, "Common_Image");
}
