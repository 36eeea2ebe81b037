/*
 * Assembles the home page and the manager components behind it, then connects them through plain
 * pointers. BuildHomeScene keeps the page inactive while its helpers add titles, loading bar,
 * buttons and map, and switches it on at the end. The level screen may exist already or be built
 * later, so its wiring is a separate step, ConnectLevelScreen, which runs once both sides exist.
 * For the same reason the settings and privacy buttons search the scene when pressed and keep no
 * pointer to their pages. The player data passed in is shared by most of these parts and has to
 * outlive them.
 */
#include "app/HomeScene.h"

#include "app/MapScene.h"
#include "app/TableText.h"

#include "board/WordData.h"
#include "board/WordGame.h"
#include "features/AchievementCtrl.h"
#include "features/DailyGiftInit.h"
#include "features/PrivacyUI.h"
#include "features/SettingInitialization.h"
#include "features/StrengthController.h"
#include "features/SubscribeView.h"
#include "features/UIPanelCtrl.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"
#include "progression/ContactLogic.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/HomeButtonInit.h"
#include "progression/HomePageLoadingUI.h"
#include "progression/HomeScreen.h"
#include "progression/LanguageUISetting.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelMap.h"
#include "progression/TimeCtrl.h"
#include "services/CompanySDKCode.h"
#include "services/FirstCashRewardView.h"
#include "services/WindfallData.h"
#include "store/GameRemoteConfig.h"

#include <array>
#include <functional>

namespace {
const Color kNight = Color::FromBytes(38, 52, 94);
const Color kInk = Color::FromBytes(52, 52, 72);
const Color kCream = Color::FromBytes(255, 250, 240);
const Vector2 kTop{0.5f, 1.0f};
const Vector2 kMiddle{0.5f, 0.5f};
const Vector2 kBottom{0.5f, 0.0f};

struct EditionNames {
    const char* folder;
    const char* subtitle;
};
// Indexed by the language type in EditionTitle, and BuildTitles fills PlayTitle in the same order,
// so entries must keep their places.
constexpr std::array<EditionNames, 5> kEditions{{{"English", "Word Stacks"},
                                                 {"German", "Wortstapel"},
                                                 {"French", "Piles de mots"},
                                                 {"Spanish", "Pilas de palabras"},
                                                 {"Bible", "Bible Word Stacks"}}};
constexpr const char* kGameName = "Quillery";

Text* TableLabel(Node* parent, const std::string& name, const std::string& key, int size, Color color, Vector2 anchor,
                 Vector2 position, Vector2 box) {
    // The text starts empty because its wording comes from the table: the TableText added below
    // holds the key. Like the other labels here, it lets taps through.
    Text* text = UiBuild::CreateText(parent, name, "", size, color, TextAnchor::MiddleCenter, anchor, position, box);
    text->fontStyle = FontStyle::Bold;
    text->raycastTarget = false;
    text->GetNode().AddComponent<TableText>()->key = key;
    return text;
}

Button* SpriteButton(Node* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    Image* image = UiBuild::CreateImage(parent, name, Color::White(), anchor, position, size);
    image->sprite = sprite;
    // The size is a box the picture is fitted into without distortion, so pictures of other
    // proportions do not fill it completely.
    image->preserveAspect = true;
    return image->GetNode().AddComponent<Button>();
}

// "first" true plays the entrance once; false leaves the piece at rest.
std::shared_ptr<const AnimatorController> FirstEntrance() {
    // Built on the first call and shared from then on by the five titles and the play button. It
    // is handed out as const because a change would reach all of them.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddBool("first", false);
        made->AddState("Rest", Clips::Still("Rest"));
        AnimationClip intro = Clips::GrowIn(0.45f);
        intro.name = "Intro";
        made->AddState("Intro", intro);
        made->AddState("Shown", Clips::Still("Shown"));
        // Rest moves to Intro as soon as "first" is true. Intro has no condition and moves on to
        // Shown when its clip ends. No transition leads out of Shown, so the entrance does not
        // repeat even if "first" stays true.
        made->AddTransition({"Rest", "Intro", {{"first", AnimatorController::Condition::Mode::If, 0.0f}}, false});
        made->AddTransition({"Intro", "Shown", {}, true});
        return made;
    }();
    return controller;
}

// Builds a title for every edition in the same spot, all of them hidden, and leaves the choice to
// whoever reads PlayTitle. An entry's index there equals its index in kEditions.
void BuildTitles(Node* page, HomeScreen& homeScreen) {
    Node* titles = UiBuild::CreateNode(page, "Titles", kTop, {0.0f, -470.0f}, {1000.0f, 460.0f});
    for (std::size_t type = 0; type < kEditions.size(); ++type) {
        Node* title = UiBuild::CreateFill(titles, std::string("Title_") + kEditions[type].folder);
        Image* ribbon = UiBuild::CreateImage(title, "Ribbon", Color::White(), kMiddle, {0.0f, 0.0f}, {940.0f, 420.0f});
        ribbon->sprite = "UI/logo_plate";
        ribbon->raycastTarget = false;
        Text* name = UiBuild::CreateText(title, "Name", kGameName, 150, kCream, TextAnchor::MiddleCenter, kMiddle,
                                         {0.0f, 70.0f}, {920.0f, 200.0f});
        name->fontStyle = FontStyle::Bold;
        name->raycastTarget = false;
        Text* subtitle =
            UiBuild::CreateText(title, "Subtitle", kEditions[type].subtitle, 72, Color::FromBytes(255, 214, 102),
                                TextAnchor::MiddleCenter, kMiddle, {0.0f, -80.0f}, {920.0f, 110.0f});
        subtitle->fontStyle = FontStyle::Bold;
        subtitle->raycastTarget = false;
        title->AddComponent<Animator>()->SetController(FirstEntrance());
        title->SetActive(false);
        homeScreen.PlayTitle.push_back(title);
    }
}

// The bar takes the same place as the play button, 330 below the middle, and so starts hidden.
// HomePageLoadingUI receives the bar, its fill and its text to drive them.
void BuildLoadingBar(Node* page, HomePageLoadingUI& loading) {
    Node* bar = UiBuild::CreateNode(page, "LoadingBar", kMiddle, {0.0f, -330.0f}, {640.0f, 140.0f});
    Image* track = UiBuild::CreateImage(bar, "Track", Color::White(), kTop, {0.0f, 0.0f}, {600.0f, 50.0f});
    track->sprite = "UI/bar_track";
    track->GetNode().Rect().pivot = {0.5f, 1.0f};
    Image* fill = UiBuild::CreateImage(&track->GetNode(), "ProgressBar", Color::White(), kMiddle, {}, {590.0f, 40.0f});
    fill->sprite = "UI/bar_fill";
    // Needed for fillAmount to show part of the picture. The bar starts at 0, in step with the
    // "0%" of the text below.
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0.0f;
    Text* percentage = UiBuild::CreateText(bar, "PercentageText", "0%", 52, kNight, TextAnchor::MiddleCenter, kBottom,
                                           {0.0f, 30.0f}, {400.0f, 70.0f});
    percentage->fontStyle = FontStyle::Bold;
    loading.ProgressBar = fill;
    loading.PercentageText = percentage;
    loading.Bar = bar;
    bar->SetActive(false);
}

// Places the two corner buttons on the page, but puts the privacy page on the popup layer, whose
// canvas has a higher sort order and so covers the page.
void BuildBottomButtons(Node* page, Node* popupLayer, CurrentGameData& data, const GameManager& manager) {
    Node* group = UiBuild::CreateNode(page, "HomeButtons", kBottom, {0.0f, 150.0f}, {1000.0f, 140.0f});
    RectLayout::StretchAcross(group->Rect(), 40.0f); // the buttons keep to the screen's sides
    auto* buttons = group->AddComponent<HomeButtonInit>();
    buttons->PrivacyButton = SpriteButton(group, "PrivacyButton", "English/Common/setting_icon05", {0.0f, 0.5f},
                                          {180.0f, 0.0f}, {320.0f, 110.0f});
    buttons->ContactButton = SpriteButton(group, "ContactButton", "English/Common/setting_icon04", {1.0f, 0.5f},
                                          {-180.0f, 0.0f}, {320.0f, 110.0f});
    const std::string folder = manager.getLanguageTypePath();
    // Replaces the English pictures given at creation with those of the running edition, whose
    // folder comes from the game manager.
    buttons->PrivacyButton->GetNode().GetComponent<Image>()->sprite = folder + "/Common/setting_icon05";
    buttons->ContactButton->GetNode().GetComponent<Image>()->sprite = folder + "/Common/setting_icon04";
    Image* normal = UiBuild::CreateImage(group, "MiddleImageNormal", Color::White(), kMiddle, {}, {110.0f, 110.0f});
    normal->sprite = "UI/star_on";
    normal->raycastTarget = false;
    Image* wide = UiBuild::CreateImage(group, "MiddleImageiPad", Color::White(), kMiddle, {}, {90.0f, 90.0f});
    wide->sprite = "UI/star_on";
    wide->raycastTarget = false;
    // Both middle images are built and handed over, with only the normal one active at first;
    // HomeButtonInit holds a pointer to each.
    wide->GetNode().SetActive(false);
    buttons->MiddleImageNormal = &normal->GetNode();
    buttons->MiddleImageiPad = &wide->GetNode();

    // The privacy page: the policy's title over the screen, closed by its button.
    Node* privacy = UiBuild::CreateFill(popupLayer, "PrivacyUIRT");
    // Half-transparent black over the whole layer, which dims the home screen behind the sheet.
    privacy->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Image* sheet = UiBuild::CreateImage(privacy, "Sheet", Color::White(), kMiddle, {}, {900.0f, 1100.0f});
    sheet->sprite = "UI/panel";
    TableLabel(&sheet->GetNode(), "Title", LanguageUISetting::privacy_title, 64, kInk, kTop, {0.0f, -110.0f},
               {800.0f, 120.0f});
    Button* close = SpriteButton(&sheet->GetNode(), "CloseButton", "UI/btn_close", {1.0f, 1.0f}, {-70.0f, -70.0f},
                                 {110.0f, 110.0f});
    // The sheet is only hidden, never destroyed, so the privacy button can show the same page
    // again.
    close->Own(close->onClick.Subscribe([privacy] { privacy->SetActive(false); }));
    // The full policy page of the game's screens when there is one, else this page with its title.
    buttons->PrivacyButton->Own(buttons->PrivacyButton->onClick.Subscribe([privacy] {
        // Searched at the moment of the press, since the level screen with its pages may be built
        // after this one. The argument true includes inactive nodes, which matters because a
        // closed page is inactive.
        if (auto* page = Loop::Current().Root().GetComponentInChildren<PrivacyUI>(true)) {
            page->SetUpPrivacyUI();
        } else {
            privacy->SetActive(true);
        }
    }));
    buttons->PrivacyUIRT = privacy;
    privacy->SetActive(false);

    // The component gets its data and addresses before its button is connected, so a press cannot
    // reach it half set up. It also owns the connection whose callback uses it.
    auto* contact = group->AddComponent<ContactLogic>();
    contact->playerData = &data;
    contact->gameManager = &manager;
    contact->supportAddress = CompanySDKCode::SupportAddress();
    contact->cashSupportAddress = CompanySDKCode::CashSupportAddress();
    contact->Own(buttons->ContactButton->onClick.Subscribe([contact] { contact->SendEmail(); }));
}

} // namespace

std::string EditionTitle(int languageType) {
    // The negative check comes first because the cast to an unsigned type would turn -1 into a
    // huge number. Type 1 gives the game's name, a colon and "Wortstapel"; 5 or -1 gives the name
    // alone.
    if (languageType < 0 || static_cast<std::size_t>(languageType) >= kEditions.size()) {
        return kGameName;
    }
    return std::string(kGameName) + ": " + kEditions[static_cast<std::size_t>(languageType)].subtitle;
}

// Returns the HomeScreen component, which belongs to the page's node, so the caller must not
// delete it. A null levelScreen is allowed: ConnectLevelScreen must then be called once that
// screen exists.
HomeScreen& BuildHomeScene(CurrentGameData& data, GameManager& gameManager, WordGame* levelScreen, Sound* sound) {
    // Start-up's managers: the new-day timer and the features it and Play call.
    Node* managers = Node::Create("StartUp");
    auto* timeCtrl = managers->AddComponent<TimeCtrl>();
    auto* achievements = managers->AddComponent<AchievementCtrl>();
    auto* gift = managers->AddComponent<DailyGiftInit>();
    gift->playerData = &data;
    auto* subscription = managers->AddComponent<SubscribeView>();
    subscription->playerData = &data;
    subscription->gameManager = &gameManager;
    auto* firstCash = managers->AddComponent<FirstCashRewardView>();
    // The A/B test service's values; on a first start the loading bar waits for its group.
    data.ListenToRemoteConfig(*managers->AddComponent<GameRemoteConfig>());
    timeCtrl->playerData = &data;
    // Word data that already exists is kept, so its lists are not held twice. This must come
    // before homeScreen->wordData is copied from the same field further down.
    if (data.wordData == nullptr) {
        data.wordData = managers->AddComponent<WordData>();
    }
    timeCtrl->achievementCtrl = achievements;

    Canvas* canvas = UiBuild::CreateCanvas("HomeCanvas", 0);
    Node* page = UiBuild::CreateFill(&canvas->GetNode(), "HomePage");
    // Wired first, shown last: the screen's components wake up with their references set.
    page->SetActive(false);
    page->AddComponent<Image>()->color = kNight;
    Node* backdrop = UiBuild::CreateFill(page, "BGImage");
    auto* background = backdrop->AddComponent<Image>();
    // The backdrop covers the screen at any proportions, and it takes no taps because it is
    // decoration only.
    background->coverAspect = true;
    background->raycastTarget = false;

    auto* loading = page->AddComponent<HomePageLoadingUI>();
    auto* homeScreen = page->AddComponent<HomeScreen>();
    homeScreen->playerData = &data;
    homeScreen->sound = sound;
    homeScreen->gameManager = &gameManager;
    homeScreen->BGImage = background;
    homeScreen->homePageLoadingUI = loading;
    homeScreen->dailyGiftInit = gift;
    homeScreen->subscribeView = subscription;
    homeScreen->firstCashRewardView = firstCash;
    // Prefers the pointer the player data already holds, else looks for the component on the
    // player data's own node. The result can still be null when neither has one.
    homeScreen->windfallData =
        data.windfallData != nullptr ? data.windfallData : data.GetNode().GetComponent<WindfallData>();
    homeScreen->wordData = data.wordData;

    BuildTitles(page, *homeScreen);
    Button* play =
        UiBuild::CreateButton(page, "PlayButton", "", Color::White(), kMiddle, {0.0f, -330.0f}, {520.0f, 170.0f});
    play->GetNode().GetComponent<Image>()->sprite = "UI/btn_green";
    // The button now shows a picture with a shape of its own, so the rounding of the plain button
    // is switched off.
    play->GetNode().GetComponent<Image>()->cornerRadius = 0.0f;
    // CreateButton made the label with an empty text and does not return it, so it is looked up
    // among the children. Its wording then comes from the table by key.
    Text* playLabel = play->GetNode().GetComponentInChildren<Text>(true);
    playLabel->fontSize = 72;
    playLabel->fontStyle = FontStyle::Bold;
    playLabel->GetNode().AddComponent<TableText>()->key = LanguageUISetting::title_btn_play;
    play->GetNode().AddComponent<Animator>()->SetController(FirstEntrance());
    homeScreen->PlayButton = play;

    Button* settings =
        SpriteButton(page, "SettingButton", "UI/btn_settings", {1.0f, 1.0f}, {-100.0f, -100.0f}, {130.0f, 130.0f});
    // Starts hidden; HomeScreen receives the node below and can show it.
    settings->GetNode().SetActive(false);
    settings->Own(settings->onClick.Subscribe([] {
        // Found at the time of the press, as with the privacy page. If there is no settings panel
        // in the scene, the press does nothing.
        if (auto* panel = Loop::Current().Root().GetComponentInChildren<SettingInitialization>(true)) {
            panel->showSetting(0);
        }
    }));
    homeScreen->SettingButton = &settings->GetNode();

    BuildLoadingBar(page, *loading);
    Canvas* popups = UiBuild::CreateCanvas("HomePopupCanvas", 20);
    BuildBottomButtons(page, &popups->GetNode(), data, gameManager);
    // The map has to be built before the level screen is connected, because ConnectLevelScreen
    // hands home.mapPage to the settings panel.
    homeScreen->mapPage = BuildMapScreen(data, *homeScreen);
    if (levelScreen != nullptr) {
        ConnectLevelScreen(*homeScreen, *levelScreen);
    }
    homeScreen->Own(play->onClick.Subscribe([homeScreen] { homeScreen->EnterGame(); }));
    page->SetActive(true);
    return *homeScreen;
}

// Joins the two screens whichever was built first: BuildHomeScene calls it when the level screen
// is passed in, and GameApp calls it when that screen is built after the home page. It relies on
// the home page and its map being complete.
void ConnectLevelScreen(HomeScreen& home, WordGame& levelScreen) {
    // The prop hint's button (the third hint button) shows the new day's free hints.
    auto* timeCtrl = Loop::Current().Root().GetComponentInChildren<TimeCtrl>(true);
    // The list must hold at least three buttons before index 2 is read. If a part is missing, only
    // this link is skipped and the rest is still connected.
    if (timeCtrl != nullptr && levelScreen.uiPanelCtrl != nullptr && levelScreen.uiPanelCtrl->ButtonList.size() > 2) {
        timeCtrl->propHintButtonCtrl = levelScreen.uiPanelCtrl->ButtonList[2];
    }
    // A level started from the home screen takes the home page's place.
    levelScreen.HomePageCanvas = &home.GetNode();
    // A map the level screen already has is kept; the home screen's is used only to fill the gap.
    if (levelScreen.levelMap == nullptr) {
        levelScreen.levelMap = home.levelMap;
    }
    // Comes after the map has been assigned, so that there is a map to listen to.
    levelScreen.ListenToMap();
    // The settings panel's home button, pressed on the map, leaves the map.
    if (auto* settings = Loop::Current().Root().GetComponentInChildren<SettingInitialization>(true);
        settings != nullptr && settings->LevelPage == nullptr) {
        // Set only while the field is empty, so a page assigned earlier is not replaced.
        settings->LevelPage = home.mapPage;
    }
}
