#pragma once

#include "platform/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CurrentGameData;

// The running edition's interface texts, by text key. A key that is looked
// up but missing shows the key itself (and logs one line), so a gap in the
// texts is visible and never crashes.
class DisplayWordTable {
public:
    std::string operator[](const std::string& key) const;
    bool Has(const std::string& key) const { return texts_.count(key) != 0; }
    std::size_t Size() const { return texts_.size(); }
    void Clear() { texts_.clear(); }
    // False (nothing changes) when the key is there already.
    bool Add(const std::string& key, std::string text);
    const std::map<std::string, std::string>& Entries() const { return texts_; }

private:
    std::map<std::string, std::string> texts_;
};

// A picture slot of the interface whose picture differs per edition.
struct EditionPicture {
    // Resource path of the sprite; empty when the edition has none by that name.
    std::string sprite;
    bool shown = true;
    // The image takes the picture's own size.
    bool nativeSize = false;
};

// Builds the text table for the running edition from the resource
// "DisplayWord", fills the fixed labels of the interface and picks the
// edition's pictures. It lives on the same object as the player data store.
//
// "DisplayWord" is a JSON array; each element is an object with one member,
// the text key, whose value is an array of five texts indexed by language
// type (0 English, 1 German, 2 French, 3 Spanish, 4 Bible).
class LanguageUISetting : public Component {
public:
    static constexpr const char* kTypeName = "LanguageUISetting";
    std::string_view TypeName() const override { return kTypeName; }

    LanguageUISetting();
    ~LanguageUISetting() override;

    // ---- Text keys: each holds its own name ----
    // Title and map.
    static constexpr const char* title_btn_play = "title_btn_play";
    static constexpr const char* map_chapter = "map_chapter";
    static constexpr const char* map_map = "map_map";
    static constexpr const char* map_quest = "map_quest";
    static constexpr const char* map_daily = "map_daily";
    static constexpr const char* map_newchapter = "map_newchapter";
    // Level screen.
    static constexpr const char* game_level = "game_level";
    static constexpr const char* game_topic = "game_topic";
    static constexpr const char* game_repeatbonus = "game_repeatbonus";
    static constexpr const char* game_tooshort = "game_tooshort";
    static constexpr const char* game_remind = "game_remind";
    static constexpr const char* nogold_text = "nogold_text";
    static constexpr const char* nogold_btn_no = "nogold_btn_no";
    static constexpr const char* nogold_btn_yes = "nogold_btn_yes";
    static constexpr const char* bonus_text = "bonus_text";
    static constexpr const char* bonus_btn_collect = "bonus_btn_collect";
    static constexpr const char* bonus_incomplete = "bonus_incomplete";
    // Win panel.
    static constexpr const char* win_title = "win_title";
    static constexpr const char* win_title2 = "win_title2";
    static constexpr const char* win_topic = "win_topic";
    static constexpr const char* win_brilliance = "win_brilliance";
    static constexpr const char* win_brilliance_text = "win_brilliance_text";
    static constexpr const char* win_btn_next = "win_btn_next";
    static constexpr const char* win_rate_text = "win_rate_text";
    // Shop.
    static constexpr const char* shop_title = "shop_title";
    static constexpr const char* shop_title_1 = "shop_title_1";
    static constexpr const char* shop_title_2 = "shop_title_2";
    static constexpr const char* shop_title_3 = "shop_title_3";
    static constexpr const char* shop_sale = "shop_sale";
    static constexpr const char* shop_hot = "shop_hot";
    static constexpr const char* shop_more = "shop_more";
    static constexpr const char* shop_noad = "shop_noad";
    static constexpr const char* shop_free = "shop_free";
    // Common buttons.
    static constexpr const char* btn_no = "btn_no";
    static constexpr const char* btn_yes = "btn_yes";
    // Daily gift.
    static constexpr const char* gift_title = "gift_title";
    static constexpr const char* gift_day = "gift_day";
    static constexpr const char* gift_today = "gift_today";
    static constexpr const char* gift_nextday = "gift_nextday";
    // Settings.
    static constexpr const char* setup_title = "setup_title";
    static constexpr const char* setup_shop = "setup_shop";
    static constexpr const char* setup_rate = "setup_rate";
    static constexpr const char* setup_restore = "setup_restore";
    static constexpr const char* setup_music = "setup_music";
    static constexpr const char* setup_sound = "setup_sound";
    static constexpr const char* setup_notify = "setup_notify";
    static constexpr const char* setup_on = "setup_on";
    static constexpr const char* setup_off = "setup_off";
    static constexpr const char* setup_home = "setup_home";
    // Rating.
    static constexpr const char* rate_title = "rate_title";
    static constexpr const char* rate_text_1 = "rate_text_1";
    static constexpr const char* rate_text_2 = "rate_text_2";
    static constexpr const char* rate_btn_rate = "rate_btn_rate";
    // Quests and offers.
    static constexpr const char* quest_title1 = "quest_title1";
    static constexpr const char* quest_btn_claim = "quest_btn_claim";
    static constexpr const char* quest_string = "quest_string";
    static constexpr const char* video_btn_invideo = "video_btn_invideo";
    static constexpr const char* popup_onetimeoffer = "popup_onetimeoffer";
    // Tutorial.
    static constexpr const char* tuto_prop_clue = "tuto_prop_clue";
    static constexpr const char* tuto_prop_btn = "tuto_prop_btn";
    static constexpr const char* tuto_first = "tuto_first";
    static constexpr const char* tuto_second = "tuto_second";
    static constexpr const char* tuto_third = "tuto_third";
    static constexpr const char* tuto_bonus = "tuto_bonus";
    static constexpr const char* tuto_quest = "tuto_quest";
    static constexpr const char* tuto_dailygift = "tuto_dailygift";
    static constexpr const char* tuto_noad = "tuto_noad";
    static constexpr const char* tuto_dictionary = "tuto_dictionary";
    // Contact and privacy.
    static constexpr const char* contact_title1 = "contact_title1";
    static constexpr const char* contact_title2 = "contact_title2";
    static constexpr const char* privacy_title = "privacy_title";
    static constexpr const char* contact_text1 = "contact_text1";
    static constexpr const char* contact_text2 = "contact_text2";
    // Piggy bank.
    static constexpr const char* piggy_title = "piggy_title";
    static constexpr const char* piggy_text1 = "piggy_text1";
    static constexpr const char* piggy_text2 = "piggy_text2";
    static constexpr const char* piggy_text3 = "piggy_text3";
    static constexpr const char* piggy_guidetext = "piggy_guidetext";
    static constexpr const char* piggy_btn_ok = "piggy_btn_ok";
    static constexpr const char* piggy_btn_free = "piggy_btn_free";
    static constexpr const char* piggy_btn_breakit = "piggy_btn_breakit";
    // New tool tutorial.
    static constexpr const char* tuto_newtips1 = "tuto_newtips1";
    static constexpr const char* tuto_newtips2 = "tuto_newtips2";
    static constexpr const char* tuto_newshuffle1 = "tuto_newshuffle1";
    static constexpr const char* tuto_newshuffle2 = "tuto_newshuffle2";
    static constexpr const char* tuto_newhint1 = "tuto_newhint1";
    static constexpr const char* tuto_newhint2 = "tuto_newhint2";
    static constexpr const char* tuto_newhint3 = "tuto_newhint3";
    static constexpr const char* tuto_newhint4 = "tuto_newhint4";
    // Subscription.
    static constexpr const char* sub_picdaily = "sub_picdaily";
    static constexpr const char* sub_picgetnow = "sub_picgetnow";
    static constexpr const char* sub_title = "sub_title";
    static constexpr const char* sub_title2 = "sub_title2";
    static constexpr const char* sub_title3 = "sub_title3";
    static constexpr const char* sub_title2_ios = "sub_title2_ios";
    static constexpr const char* sub_title3_ios = "sub_title3_ios";
    static constexpr const char* sub_continue = "sub_continue";
    static constexpr const char* sub_continue2 = "sub_continue2";
    static constexpr const char* sub_privacy = "sub_privacy";
    static constexpr const char* sub_CancelPrivacy = "sub_CancelPrivacy";
    static constexpr const char* sub_privacy_ios = "sub_privacy_ios";
    static constexpr const char* sub_termuse_ios = "sub_termuse_ios";
    static constexpr const char* sub_option1a = "sub_option1a";
    static constexpr const char* sub_option1b = "sub_option1b";
    static constexpr const char* sub_option2a = "sub_option2a";
    static constexpr const char* sub_option2b = "sub_option2b";
    static constexpr const char* sub_option1a_ios = "sub_option1a_ios";
    static constexpr const char* sub_option1b_ios = "sub_option1b_ios";
    static constexpr const char* sub_option2a_ios = "sub_option2a_ios";
    static constexpr const char* sub_option2b_ios = "sub_option2b_ios";
    static constexpr const char* shop_sub_title = "shop_sub_title";
    static constexpr const char* shop_sub_coin = "shop_sub_coin";
    static constexpr const char* shop_sub_btn = "shop_sub_btn";
    static constexpr const char* sub_reward = "sub_reward";
    static constexpr const char* sub_collect = "sub_collect";

    // Every text key, in declaration order.
    static const std::vector<std::string_view>& AllTextKeys();

    // The running edition's texts. Process-wide: loaded once per run, read by every screen
    // by key (the table of a text service).
    static inline DisplayWordTable DisplayWord;

    // `value` with every "%d" replaced by `replace`.
    static std::string ReplaceNumber(const std::string& value, const std::string& replace);

    // Fills `table` with the texts of `languageType` from the text of a
    // "DisplayWord" resource. Elements that are not of the form are skipped;
    // false when the text is not a JSON array at all. `problems` lists what was skipped.
    static bool BuildTextTable(std::string_view resourceText, int languageType, DisplayWordTable& table,
                               std::vector<std::string>& problems);
    // The same from the resource already parsed (a discarded parse is not an array).
    static bool BuildTextTableFromDocument(const nlohmann::ordered_json& document, int languageType,
                                           DisplayWordTable& table, std::vector<std::string>& problems);

    // Label texts of the interface, element by element; the screens copy them
    // into their widgets when they are built. Elements not named in the
    // tables keep what they hold.
    std::vector<std::string> setting_Text = std::vector<std::string>(7);
    std::vector<std::string> Shop_Text = std::vector<std::string>(3);
    std::vector<std::string> Daily_Text = std::vector<std::string>(1);
    std::vector<std::string> Rating_Text = std::vector<std::string>(4);
    std::vector<std::string> InGame_Text = std::vector<std::string>(7);
    std::vector<std::string> WinGame_Text = std::vector<std::string>(3);
    std::vector<std::string> Other_Text = std::vector<std::string>(7);
    std::vector<std::string> NewGuide_Text = std::vector<std::string>(10);
    std::vector<std::string> Piggy_Text = std::vector<std::string>(4);
    std::vector<std::string> Subscribe_Text = std::vector<std::string>(20);
    std::vector<EditionPicture> Common_Image = std::vector<EditionPicture>(19);

    // The parsed "DisplayWord" resource, as it was read (null until then). Held
    // by pointer so the screens that include this header need not read the JSON one.
    std::unique_ptr<nlohmann::ordered_json> DisplayWordData;
    CurrentGameData* playerData = nullptr;

    // Runs once when the component starts.
    void SetUpLanguageUI();
    // Sets the texts up now unless done: for a level opened before the first frame (the driver's and the
    // window's direct ways into a level), whose caption would otherwise show its text key.
    void EnsureSetUp() {
        if (!setUp_) {
            SetUpLanguageUI();
        }
    }

protected:
    void Start() override { EnsureSetUp(); }

private:
    void FillLabels();
    void FillPictures(int languageType);
    bool setUp_ = false;
};
