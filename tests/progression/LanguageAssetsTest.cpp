/*
 * Checks how texts and tuning values get from JSON assets into the game for the language types 0
 * to 4: English, German, French, Spanish and Bible. Tests that need assets of their own point the
 * content folders at a temporary folder for as long as a guard object lives; the others read the
 * assets the game ships. Since the folders are shared state, the guard must stand before whatever
 * loads the assets. Faulty input is expected to name its fault and, in a running game, to give way
 * to built-in values.
 */
#include "PlayerDataFixture.h"

#include "platform/Files.h"
#include "platform/Resources.h"
#include "progression/DisplayWordCreate.h"
#include "progression/LanguageUISetting.h"
#include "progression/ReadJson.h"

namespace {
// Points the content folders at a test's own folder while it lives.
class ContentFolder {
public:
    // The old folders are read before the body sets the new ones. Source and build both get the
    // same root, so a file not written there counts as missing and no shipped asset takes its
    // place.
    explicit ContentFolder(std::filesystem::path root)
        : root_(std::move(root)), source_(Files::SourceContentFolder()), build_(Files::BuildContentFolder()) {
        Files::SetContentFolders(root_, root_);
    }
    ~ContentFolder() { Files::SetContentFolders(source_, build_); }
    void Write(const std::string& relative, const std::string& text) const {
        // Makes the folders on the way first, so that a nested name such as Bible/Verse.json can
        // be written under an empty root.
        std::filesystem::create_directories((root_ / relative).parent_path());
        Files::WriteAtomically(root_ / relative, text);
    }

private:
    std::filesystem::path root_;
    std::filesystem::path source_;
    std::filesystem::path build_;
};

// A text's place in its list is the language type, so type 1 takes "Hallo". Good and faulty
// elements are mixed to show that a fault costs its own element and not the ones after it.
const char* const kTextsFixture = R"([
  {"greet": ["Hello", "Hallo", "Bonjour", "Hola", "Peace be with you"]},
  {"old": ["x", "x", "x", "x", "x"], "both": ["Last", "Letzte", "Dernier", "Último", "Last of all"]},
  {"greet": ["again", "again", "again", "again", "again"]},
  {"short": ["only English"]},
  "not an object",
  {"numbered": [1, 2, 3, 4, 5]}
])";
} // namespace

TEST(TextTable, EachLanguageTypeTakesItsOwnTextAndSkipsFaultyElements) {
    const std::vector<std::string> greetings = {"Hello", "Hallo", "Bonjour", "Hola", "Peace be with you"};
    for (int type = 0; type < 5; ++type) {
        DisplayWordTable table;
        std::vector<std::string> problems;
        ASSERT_TRUE(LanguageUISetting::BuildTextTable(kTextsFixture, type, table, problems));
        // The later "greet" is reported as a problem and doesn't overwrite the first one.
        EXPECT_EQ(table["greet"], greetings[static_cast<std::size_t>(type)]) << type;
        // "both" is last as written but sorts before "old", so the reader has to keep the order of
        // keys in the document. Sorted keys would leave "old" here.
        EXPECT_TRUE(table.Has("both"));
        EXPECT_FALSE(table.Has("old")); // an element with two keys gives only its last
        // English gets greet, both and short. The other types find no text of theirs in the
        // one-entry list, so they get two keys and one problem more.
        EXPECT_EQ(table.Size(), type == 0 ? 3u : 2u) << type;
        // The repeated key, the non-object, the numbers, and the short list for all but English.
        EXPECT_EQ(problems.size(), type == 0 ? 3u : 4u) << type;
    }
    DisplayWordTable table;
    std::vector<std::string> problems;
    // Faults of the whole document, an object instead of a list and cut-off JSON, fail the build;
    // a faulty element is merely skipped and noted.
    EXPECT_FALSE(LanguageUISetting::BuildTextTable("{\"greet\": []}", 0, table, problems));
    EXPECT_FALSE(LanguageUISetting::BuildTextTable("[{", 0, table, problems));
}

TEST(TextTable, MissingKeyShowsTheKeyAndLogsOnce) {
    // Has to exist before the first lookup, since that is the one that writes the line; the second
    // lookup of the same key stays silent.
    testing_support::LogCapture log;
    DisplayWordTable table;
    EXPECT_EQ(table["shop_title_missing_in_test"], "shop_title_missing_in_test");
    EXPECT_EQ(table["shop_title_missing_in_test"], "shop_title_missing_in_test");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TextTable, ReplaceNumberFillsEveryPlaceholder) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Just the pair %d is replaced. In "%d% more" the second percent sign belongs to no
    // placeholder and stays, as does a lone one.
    for (const Case& c : {Case{"Level %d", "Level 12"}, Case{"no number", "no number"}, Case{"%d/%d", "12/12"},
                          Case{"%d% more", "12% more"}, Case{"%", "%"}, Case{"", ""}}) {
        EXPECT_EQ(LanguageUISetting::ReplaceNumber(c.text, "12"), c.expected) << c.text;
    }
}

TEST_F(PlayerDataTest, LabelsShowTheEditionsTextsAndPictures) {
    struct Case {
        int languageType;
        const char* settingsTitle;
        const char* nextButton;
    };
    for (const Case& c :
         {Case{0, "Settings", "Next"}, Case{1, "Einstellungen", "Weiter"}, Case{2, "Paramètres", "Suivant"},
          Case{3, "Ajustes", "Siguiente"}, Case{4, "Settings", "Continue"}}) {
        SCOPED_TRACE(c.languageType);
        // Set before the components start, because the labels are filled during the frame below
        // and take the edition that is current then.
        GameManager::Instance().languageType = c.languageType;
        Node* node = Node::Create("GameData");
        node->AddComponent<CurrentGameData>();
        auto* ui = node->AddComponent<LanguageUISetting>();
        game.Frames(1);
        EXPECT_EQ(ui->setting_Text[0], c.settingsTitle);
        EXPECT_EQ(ui->WinGame_Text[0], c.nextButton);
        EXPECT_EQ(ui->NewGuide_Text[0], LanguageUISetting::DisplayWord["tuto_prop_btn"]);
        // One label made of two texts, joined by a line break.
        EXPECT_EQ(ui->Subscribe_Text[3],
                  LanguageUISetting::DisplayWord["sub_title2"] + "\n" + LanguageUISetting::DisplayWord["sub_title3"]);
        EXPECT_EQ(ui->playerData, node->GetComponent<CurrentGameData>());
        const bool bible = c.languageType == 4;
        // Pictures 17 and 18 are alternatives: the Bible edition shows the second and the other
        // editions the first, never both.
        EXPECT_EQ(ui->Common_Image[17].shown, !bible);
        EXPECT_EQ(ui->Common_Image[18].shown, bible);
        EXPECT_TRUE(ui->Common_Image[16].nativeSize);
        // The frame after it lets the removal take effect, so the next edition starts without this
        // node and its components.
        node->Destroy();
        game.Frames(1);
    }
}

TEST(ResourceRule, JsonExtensionIsIgnored) {
    testing_support::TempFolder folder;
    ContentFolder content(folder.Path());
    content.Write("Bible/Verse.json", R"({"verses": [1, 2]})");
    auto plain = ReadJson::LoadResourceTextfile("Bible/Verse");
    // Must hold before the comparison below, as two empty results would also be equal.
    ASSERT_TRUE(plain);
    EXPECT_EQ(ReadJson::LoadResourceTextfile("Bible/Verse.json"), plain);
    EXPECT_FALSE(ReadJson::LoadResourceTextfile("Bible/Missing"));
}

TEST(GameDataSetting, EveryEditionShipsACompleteTuningAsset) {
    for (const char* edition : {"English", "German", "French", "Spanish", "Bible"}) {
        SCOPED_TRACE(edition);
        // No guard is set here, so this reads what the edition really ships.
        auto document = ReadJson::LoadResourceTextfile(std::string(edition) + "/GameDataSetting");
        ASSERT_TRUE(document);
        std::string error;
        auto setting = GameDataSetting::FromJson(*document, error);
        ASSERT_TRUE(setting) << error;
        // The edition's level count is exactly the levels it ships.
        ASSERT_GE(setting->TotalLevel, 1);
        const auto levelAsset = [edition](int level) {
            return Resources::Find(std::string(edition) + "/_LevelData/level" + std::to_string(level) + "_Default",
                                   {".json"});
        };
        for (int level = 1; level <= setting->TotalLevel; ++level) {
            EXPECT_TRUE(levelAsset(level)) << "level " << level << " is counted but not shipped";
        }
        // The loop finds levels that are counted but absent; this finds the opposite. With a count
        // of 3, levels 1 to 3 must exist and level 4 must not.
        EXPECT_FALSE(levelAsset(setting->TotalLevel + 1)) << "a shipped level is not counted";
        EXPECT_GE(setting->piggyList.size(), 5u);
        EXPECT_EQ(setting->BonusWordUnlock.size(), setting->BonusWordReward.size());
        // Written out, read back and written again, the asset must not change, so no member may be
        // lost or altered on the way.
        EXPECT_EQ(GameDataSetting::FromJson(setting->ToJson(), error)->ToJson(), setting->ToJson());
    }
}

TEST(GameDataSetting, FaultyAssetsNameTheirFault) {
    // The built-in values serve as a complete asset, and each case breaks one place in a fresh
    // copy, so the fault named can come from nowhere else.
    const nlohmann::json good = GameDataSetting{}.ToJson();
    struct Case {
        const char* pointer;
        nlohmann::json value; // null: remove the member
        const char* fault;
    };
    // Numbers are taken strictly here: "60" as a text is refused, unlike a verse's level id, and
    // so is 1.5. One wrong entry spoils its whole list. A fault deeper down is named with its
    // path, such as piggyList[2].storage.
    for (const Case& c : {Case{"/TipsPrice", nullptr, "missing TipsPrice"},
                          Case{"/TipsPrice", "60", "TipsPrice must be a whole number"},
                          Case{"/TipsPrice", 1.5, "TipsPrice must be a whole number"},
                          Case{"/TotalLevel", 4294967296LL, "TotalLevel must be a whole number"},
                          Case{"/BounsWordUnlock", nlohmann::json::array({1, "2"}), "BounsWordUnlock must be a list"},
                          Case{"/strength/energy_capacity", nullptr, "strength.missing energy_capacity"},
                          Case{"/piggyList/2/storage", "lots", "piggyList[2].storage must be a whole number"},
                          Case{"/piggyList", nlohmann::json::array(), "piggyList needs at least five tiers"},
                          Case{"/DailyQuestNumber", 100000000, "DailyQuestNumber must lie within"}}) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json asset = good;
        const nlohmann::json::json_pointer at(c.pointer);
        if (c.value.is_null()) {
            // A pointer can't erase its own target, so the member is removed from its parent: for
            // /strength/energy_capacity the key energy_capacity is erased from the strength
            // object.
            asset[at.parent_pointer()].erase(at.back());
        } else {
            asset[at] = c.value;
        }
        std::string error;
        EXPECT_FALSE(GameDataSetting::FromJson(asset, error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(GameDataSetting::FromJson(nlohmann::json::array(), error));
}

TEST_F(PlayerDataTest, MissingDataAssetsLeaveAPlayableGame) {
    // Nothing is written into this folder, so every asset asked for is missing. Both the guard and
    // the log capture stand before Start, which does the loading.
    ContentFolder content(folder / "content");
    testing_support::LogCapture log;
    Start(2);
    EXPECT_EQ(data->GameSettingData.ToJson(), GameDataSetting{}.ToJson());
    EXPECT_EQ(data->Money(), GameDataSetting{}.InitialGold);
    for (const char* asset : {"DailyGiftSetting", "ShopSetting", "QuestSetting", "GameDataSetting"}) {
        EXPECT_TRUE(log.Contains(std::string("French/") + asset)) << asset;
    }
}

TEST_F(PlayerDataTest, FaultyTuningAssetFallsBackToTheBuiltInOne) {
    ContentFolder content(folder / "content");
    // Well formed but incomplete. The asset is refused as a whole and its TipsPrice is not merged
    // in, so the value checked below is the built-in one.
    content.Write("Spanish/GameDataSetting.json", R"({"TipsPrice": 1})");
    testing_support::LogCapture log;
    Start(3);
    EXPECT_EQ(data->GameSettingData.TipsPrice, GameDataSetting{}.TipsPrice);
    EXPECT_TRUE(log.Contains("missing ResetPrice"));
}

TEST(DisplayWordCreate, BuildsTheEditionsTableFromTheTexts) {
    testing_support::TempFolder folder;
    // The texts come from the shipped assets, since no guard redirects them, and just the result
    // goes to the temporary folder. Type 1 is written under German.
    auto count = DisplayWordCreate::BuildDisplayWord(1, folder.Path());
    ASSERT_TRUE(count);
    // One entry for each known text key; a text missing from the German list would lower the
    // count.
    EXPECT_EQ(*count, LanguageUISetting::AllTextKeys().size());
    auto written = Files::ReadText(folder / "German/DisplayWordSetting.json");
    ASSERT_TRUE(written);
    std::string error;
    auto setting = DisplayWordSetting::FromJson(nlohmann::json::parse(*written), error);
    ASSERT_TRUE(setting) << error;
    EXPECT_EQ(setting->DisplayWord["setup_title"], "Einstellungen");
    // 7 is not the type of an edition, so the result is empty.
    EXPECT_FALSE(DisplayWordCreate::BuildDisplayWord(7, folder.Path()));
}
