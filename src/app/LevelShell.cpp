/*
 * Builds the interface around the board: the bars, the found words and the verse, captions,
 * settings, the privacy page, the coin reminder, the prop hint's letters and the combo glow.
 * BuildLevelShell runs the builders in order; they create nodes and store pointers to them in
 * UIPanelCtrl, WordGame or GridBuilder, through which the parts are reached later. Small factories
 * at the top make the animator controllers, and those with a fixed look are built once and shared.
 * Taps travel from onClick through subscriptions held with Own to methods of the controllers. Some
 * builders depend on earlier ones, as the top bar does on the settings.
 */
#include "app/LevelShell.h"

#include "app/LevelPanels.h"
#include "app/ShellWidgets.h"

#include "board/BorderEffectCtrl.h"
#include "board/ButtonCtrl.h"
#include "board/ComboCtrl.h"
#include "board/ComboWordUI.h"
#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/SolveWordUI.h"
#include "board/SolvedWordFlowLayout.h"
#include "board/ThemeWordUI.h"
#include "board/VerseLayoutGroup.h"
#include "board/VerseTileCtrl.h"
#include "board/WordGame.h"
#include "features/DownPanelCtrl.h"
#include "features/NewGuideCtrl.h"
#include "features/PrivacyUI.h"
#include "features/RemindBuyCoinPanel.h"
#include "features/SettingInitialization.h"
#include "features/Sound.h"
#include "features/UICustomFit.h"
#include "features/UIPanelCtrl.h"
#include "features/UpPanelCtrl.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/LayoutGroup.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LanguageUISetting.h"
#include "progression/WinPanelCtrl.h"
#include "services/CashInMapView.h"
#include "services/GameDictionaryManager.h"

#include <algorithm>
#include <cmath>

namespace {
const Color kInk = Color::FromBytes(52, 52, 72);
// An alpha of 215 out of 255, about 84 percent, lets the background show faintly through the
// found-word chips, the theme caption and the prop hint's panel.
const Color kChip = Color::FromBytes(38, 52, 94, 215);
const Color kShade = Color(0.0f, 0.0f, 0.0f, 0.5f);
using namespace ShellWidgets;
using namespace LevelLayout;

// Shakes side to side while the int "Type" is 1 (the hint buttons' nudge).
std::shared_ptr<const AnimatorController> Nudge() {
    return AnimatorTemplates::ShakeWhile("Type");
}

// The prop hint's button: the nudge, and on trigger "DailyShow" the daily notice, a
// pulse (stronger for "Type" 2) that sets "Type" back to 0 as it ends.
std::shared_ptr<const AnimatorController> PropHintLooks() {
    // Built on the first call and shared from then on. The result is const, so no holder can
    // change it for the others.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddInt("Type");
        made->AddTrigger("DailyShow");
        made->AddState("Idle", Clips::Still());
        made->AddState("Shake", Clips::Shake());
        using Mode = AnimatorController::Condition::Mode;
        // Makes two states, DailyShow1 and DailyShow2, which differ only in the strength of the
        // pulse. The value of "Type" at the moment of the trigger picks one; with any other value
        // neither transition matches.
        for (int type = 1; type <= 2; ++type) {
            AnimationClip notice;
            notice.name = "DailyShow" + std::to_string(type);
            notice.duration = 1.35f;
            notice.channels = AnimationClip::Scale;
            // Three beats of the button's size.
            notice.pose = [amount = type == 2 ? 0.25f : 0.15f](Node& node, float t, const AnimationRest& rest) {
                // With t running from 0 to 1, the squared sine gives three humps and returns to
                // zero at 0, 1/3, 2/3 and 1. At t = 0.5 the sine is -1 and its square 1, so the
                // scale is 1.15 for type 1 and 1.25 for type 2. Squaring keeps the button from
                // shrinking below its rest size, and ending at zero avoids a jump on the way to
                // Idle.
                const float wave = std::sin(t * 3.0f * 3.14159265f);
                const float scale = 1.0f + amount * wave * wave;
                node.Rect().localScale = {rest.scale.x * scale, rest.scale.y * scale};
            };
            // The hook fires at about 1.28 of the 1.35 seconds, before the state is left. "Type"
            // has to be 0 by the time Idle is reached, or the transition from Idle to Shake would
            // start at once.
            notice.hooks.push_back({notice.duration * 0.95f, "DailyShowEnd"});
            made->AddState(notice.name, notice);
            // The source name is left empty, so the notice is not bound to one state and can start
            // from Idle as well as from Shake. Both conditions must hold together.
            made->AddTransition({"",
                                 notice.name,
                                 {{"DailyShow", Mode::If, 0.0f}, {"Type", Mode::Equals, static_cast<float>(type)}},
                                 false});
            // There is no condition here; the last value is true, unlike in the other transitions,
            // so the state is left when its clip has run out.
            made->AddTransition({notice.name, "Idle", {}, true});
        }
        // The test is for anything but 0, so a "Type" of 2 set without the trigger shakes the
        // button just as 1 does.
        made->AddTransition({"Idle", "Shake", {{"Type", Mode::NotEqual, 0.0f}}, false});
        made->AddTransition({"Shake", "Idle", {{"Type", Mode::Equals, 0.0f}}, false});
        return made;
    }();
    return controller;
}

// A bar that slides off the screen by `offset` while bool `parameter` is true.
std::shared_ptr<const AnimatorController> Bar(const std::string& parameter, Vector2 offset) {
    // Made anew on each call, because the two bars differ in parameter and offset. The top bar is
    // 200 high and moves up by 260, the bottom bar is 260 high and moves down by 300, so either
    // one clears the screen's edge with some units to spare.
    auto made = std::make_shared<AnimatorController>();
    made->AddBool(parameter);
    made->AddState("Shown", Clips::Still());
    made->AddState("Away", Clips::SlideOut(offset, 0.35f));
    using Mode = AnimatorController::Condition::Mode;
    made->AddTransition({"Shown", "Away", {{parameter, Mode::If, 0.0f}}, false});
    return made;
}

// The coin counter's flash while the bool "shine" is true.
std::shared_ptr<const AnimatorController> Shine() {
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddBool("shine");
        made->AddState("Still", Clips::Still());
        made->AddState("Shine", Clips::Pulse(0.12f, 0.3f));
        using Mode = AnimatorController::Condition::Mode;
        // Neither transition waits for the clip to end, so the counter starts and stops flashing
        // as soon as "shine" changes.
        made->AddTransition({"Still", "Shine", {{"shine", Mode::If, 0.0f}}, false});
        made->AddTransition({"Shine", "Still", {{"shine", Mode::IfNot, 0.0f}}, false});
        return made;
    }();
    return controller;
}

// The border glow: one state per "Screen" value 0 to 4, brighter and quicker as the combo grows.
// The border's "Screen" (0 to 4) as the combo sets it; the glow itself is BorderGlowFade's.
std::shared_ptr<const AnimatorController> BorderGlow() {
    // The controller declares the int and a single still state without transitions, so a new
    // "Screen" value moves nothing by itself. The visible change comes from the alpha that
    // BorderGlowFade writes.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddInt("Screen");
        made->AddState("Still", Clips::Still());
        return made;
    }();
    return controller;
}

// The combo's screen-border glow: it swells while a combo picture shows, stronger for a longer combo, and
// fades out softly once the picture has gone or the combo is broken, so it never stays on over the board.
class BorderGlowFade : public Component {
public:
    std::string_view TypeName() const override { return "BorderGlowFade"; }
    // Both pointers are set by BuildComboAndBorder right after the component is added. Without a
    // border the fade does nothing; without a combo the target stays 0 and a glow that is on fades
    // out.
    BorderEffectCtrl* border = nullptr;
    ComboCtrl* combo = nullptr;

    // Nothing to do once the glow has reached what the combo asks for (most often: none).
    bool Resting() const override {
        // Comparing floats for equality works here because Update clamps with min and max and so
        // lands exactly on the target. The null cases must match those in Update, which has
        // nothing to do then either.
        const auto* group = GetNode().GetComponent<CanvasGroup>();
        return group == nullptr || border == nullptr || group->alpha == Target();
    }

protected:
    void Update() override {
        auto* group = GetNode().GetComponent<CanvasGroup>();
        if (group == nullptr || border == nullptr) {
            return;
        }
        const float target = Target();
        // The two rates are for the full range from 0 to 1. In a frame of 0.02 seconds the alpha
        // rises by 0.1 or falls by about 0.03, so a glow of 0.57 takes about 0.11 seconds to come
        // and 0.4 to go. The clamp keeps a long frame from overshooting.
        const auto step = static_cast<float>(Loop::Current().DeltaTime());
        // Up in a fifth of a second, down in seven tenths: a swell and a soft fade, no cut.
        const float alpha = group->alpha < target ? std::min(target, group->alpha + step / 0.2f)
                                                  : std::max(target, group->alpha - step / 0.7f);
        if (alpha != group->alpha) {
            group->alpha = alpha;
        }
    }

private:
    float Target() const {
        // The glow needs both a "Screen" above 0 and a caption on show. Screen 1 gives 0.57 and
        // screen 4 gives 0.93; a fifth step would pass 1, so a wider range needs a new formula.
        const int screen = border->Screen();
        bool showing = false;
        if (combo != nullptr) {
            for (Node* child : combo->comboChildren) {
                // The list keeps its pointers even when a caption's node has been destroyed, so
                // the tests for null and IsDestroyed have to come before ActiveSelf.
                showing = showing || (child != nullptr && !child->IsDestroyed() && child->ActiveSelf());
            }
        }
        return showing && screen > 0 ? 0.45f + 0.12f * static_cast<float>(screen) : 0.0f;
    }
};

// A hint button's press effect: bright at once, gone by the end of its 0.8 seconds.
std::shared_ptr<const AnimatorController> PressFlash() {
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddState("Flash", Clips::FadeOut(0.7f));
        return made;
    }();
    return controller;
}

// A combo picture: it pops in, holds and fades, then hides itself.
std::shared_ptr<const AnimatorController> ComboPop() {
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        AnimationClip clip;
        clip.name = "Pop";
        clip.duration = 1.1f;
        // Names the two properties that the pose below writes: the node's scale and the alpha of
        // its CanvasGroup.
        clip.channels = AnimationClip::Scale | AnimationClip::Alpha;
        clip.pose = [](Node& node, float t, const AnimationRest& rest) {
            // The growth takes the first quarter of the clip. It starts at a scale of 0.4, is at
            // 0.7 * 1.25 = 0.875 halfway, goes just past 1 shortly before the end and settles on
            // exactly 1, where the sine is back at zero.
            const float grow = std::min(1.0f, t / 0.25f);
            const float overshoot = 1.0f + 0.25f * std::sin(grow * 3.14159265f);
            const float scale = (0.4f + 0.6f * grow) * overshoot;
            node.Rect().localScale = {rest.scale.x * scale, rest.scale.y * scale};
            // The picture is fully opaque up to t = 0.75, then fades evenly: 0.5 at 0.875 and 0 at
            // 1. BuildComboAndBorder adds the CanvasGroup; on a node without one the picture would
            // still grow but not fade.
            if (auto* group = node.GetComponent<CanvasGroup>()) {
                group->alpha = t < 0.75f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.75f) / 0.25f);
            }
        };
        // The border glow depends on this hook too: BorderGlowFade lets the glow go only once the
        // caption's node is inactive.
        clip.OnEnd("ComboWordAnimationEnd");
        made->AddState("Pop", clip);
        return made;
    }();
    return controller;
}

// One found word: a dark chip that fits its word; a tap looks the word up.
Node* FoundWordItem(Node* parent, UIPanelCtrl* shell) {
    Image* chip = UiBuild::CreateImage(parent, "SolvedWord", kChip, {0.0f, 1.0f}, {}, {120.0f, 64.0f}, 32.0f);
    // Sizes are worked out from the inside. The word's fitter takes the width of its text, the row
    // adds 26 at either side and 6 above and below, and the chip's fitter takes the sum. A word
    // 100 wide gives a chip of 152 by 64, and the corner radius of 32 makes its ends round.
    auto* row = chip->GetNode().AddComponent<HorizontalLayoutGroup>();
    row->padding = {26.0f, 26.0f, 6.0f, 6.0f};
    row->childAlignment = TextAnchor::MiddleCenter;
    auto* fitter = chip->GetNode().AddComponent<ContentSizeFitter>();
    fitter->fitWidth = true;
    fitter->fitHeight = true;
    Text* word = UiBuild::CreateText(&chip->GetNode(), "Word", "", 42, Color::White(), TextAnchor::MiddleCenter,
                                     {0.0f, 1.0f}, {}, {100.0f, 52.0f});
    word->font = "Lato";
    word->fontStyle = FontStyle::Bold;
    word->wrap = false;
    auto* wordFitter = word->GetNode().AddComponent<ContentSizeFitter>();
    wordFitter->fitWidth = true;
    // The height stays at 52 whatever the letters are, so the chips in a row are equally high.
    wordFitter->fitHeight = false;
    auto* ui = chip->GetNode().AddComponent<SolveWordUI>();
    ui->Word = word;
    ui->uiPanelCtrl = shell;
    auto* button = chip->GetNode().AddComponent<Button>();
    // SolveWordUI holds the subscription itself, so the handler and the object it points at belong
    // together.
    ui->Own(button->onClick.Subscribe([ui] { ui->SendWord(); }));
    return &chip->GetNode();
}

// One verse token: its text, and the blank box that stands for a word still to find.
Node* VerseToken(Node* parent) {
    Node* token = Node::Create("VerseWord", parent);
    // The size is a starting value: the fitter below takes the width from the text, while the
    // height stays at 62.
    RectLayout::Anchor(token->Rect(), {0.0f, 1.0f}, {0.5f, 0.5f}, {}, {40.0f, 62.0f});
    auto* text = token->AddComponent<Text>();
    text->fontSize = 45;
    text->fontStyle = FontStyle::Bold;
    text->wrap = false;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::White();
    auto* fitter = token->AddComponent<ContentSizeFitter>();
    fitter->fitWidth = true;
    fitter->fitHeight = false;
    Image* box =
        UiBuild::CreateImage(token, "Blank", Color::FromBytes(255, 250, 240, 235), {0.5f, 0.5f}, {}, {0, 0}, 10.0f);
    RectLayout::Stretch(box->GetNode().Rect());
    // The box follows the token, 14 narrower and 12 lower, and is then moved 3 to the right. On a
    // token 100 wide it is 86 by 50, with 10 units free at its left and 4 at its right, which
    // keeps neighbouring blanks apart.
    box->GetNode().Rect().sizeDelta = {-14.0f, -12.0f};
    box->GetNode().Rect().anchoredPosition = {3.0f, 0.0f};
    box->raycastTarget = false;
    // Just the image component is off, not the node, so the blank appears as soon as the image
    // behind m_Image is enabled.
    box->SetEnabled(false);
    auto* ui = token->AddComponent<SolveWordUI>();
    ui->Word = text;
    ui->m_Image = box;
    // The punctuation beside a blank stays in sight.
    for (Text** mark : {&ui->LeadText, &ui->TailText}) {
        *mark = UiBuild::CreateText(token, mark == &ui->LeadText ? "Lead" : "Tail", "", 45, Color::White(),
                                    TextAnchor::MiddleLeft, {0.0f, 0.5f}, {}, {10.0f, 62.0f});
        (*mark)->fontStyle = FontStyle::Bold;
        (*mark)->wrap = false;
        (*mark)->GetNode().SetActive(false);
    }
    return token;
}

// Builds one hint button with its badges and press effect. The services are copied from the game's
// fields as they are now, so propHintUI, sound, gameManager and adsManager must be set on the game
// before this runs.
ButtonCtrl* HintButton(Node* bar, const std::string& name, const std::string& sprite, WordGame& game,
                       CurrentGameData& data, std::shared_ptr<const AnimatorController> looks) {
    Button* button = SpriteButton(bar, name, sprite, {1.0f, 0.5f}, {0.0f, 10.0f}, {180.0f, 180.0f});
    Node* node = &button->GetNode();
    node->AddComponent<Animator>()->SetController(std::move(looks));
    auto* ctrl = node->AddComponent<ButtonCtrl>();
    ctrl->playerData = &data;
    ctrl->wordGame = &game;
    ctrl->propHintUI = game.propHintUI;
    ctrl->sound = game.sound;
    ctrl->gameManager = game.gameManager;
    ctrl->adsManager = game.adsManager;
    ctrl->Picture = node->GetComponent<Image>();
    // The badges sit on the button's circle (inside its 180 units), not beside it.
    Image* count = Picture(node, "CountImage", "UI/badge_count", {1.0f, 1.0f}, {-42.0f, -42.0f}, {64.0f, 64.0f});
    ctrl->CountText = Label(&count->GetNode(), "Count", "0", 36, Color::White(), kMiddle, {0.0f, 2.0f}, {60.0f, 50.0f});
    ctrl->CountText->font = "Lato";
    ctrl->CountImage = &count->GetNode();
    Image* price = Picture(node, "FixPriceImage", "UI/badge_price", kBottom, {0.0f, 30.0f}, {130.0f, 56.0f});
    ctrl->PriceText =
        Label(&price->GetNode(), "Price", "0", 32, Color::White(), kMiddle, {20.0f, 2.0f}, {80.0f, 46.0f});
    ctrl->PriceText->font = "Lato";
    ctrl->FixPriceImage = &price->GetNode();
    // The free badge and the price badge share one spot at the bottom of the button, so only one
    // of them can be read at a time. The price is the starting look, and the free badge is hidden
    // at the end of this function.
    Image* free = Picture(node, "FreeImage", "UI/badge_free", kBottom, {0.0f, 30.0f}, {100.0f, 56.0f});
    ctrl->FreeText = Label(&free->GetNode(), "Free", "5/5", 30, kInk, kMiddle, {0.0f, 2.0f}, {84.0f, 46.0f});
    ctrl->FreeText->font = "Lato";
    ctrl->FreeImage = &free->GetNode();
    // The press: a flash on the button's own circle that fades within its 0.8 seconds, no lasting halo.
    Image* effect = UiBuild::CreateImage(node, "ButtonEffect", Color::FromBytes(255, 244, 170, 150), kMiddle, {},
                                         {150.0f, 150.0f}, 75.0f);
    // The effect lies over the button's centre and would otherwise catch the next tap while it
    // fades.
    effect->raycastTarget = false;
    // Gives the fade an alpha to work on, apart from the alpha in the image's own colour.
    effect->GetNode().AddComponent<CanvasGroup>();
    effect->GetNode().AddComponent<Animator>()->SetController(PressFlash());
    // The PressFlash controller has one state and no parameters, so activating this node is what
    // plays the flash.
    effect->GetNode().SetActive(false);
    ctrl->ButtonEffect = &effect->GetNode();
    free->GetNode().SetActive(false);
    return ctrl;
}

// A settings row: its icon, its name and the on/off indicator pair.
void SettingRow(Node* sheet, const std::string& name, const std::string& icon, const std::string& key, float y,
                Node*& on, Node*& off, std::function<void()> toggle) {
    // The caller passes its fields for on and off by reference, and they are filled at the end of
    // this function. Both indicators lie on the same spot and run the same toggle, so a tap flips
    // the setting whichever of them is showing.
    Node* row = UiBuild::CreateNode(sheet, name, kTop, {0.0f, y}, {680.0f, 110.0f});
    Picture(row, "Icon", icon, {0.0f, 0.5f}, {50.0f, 0.0f}, {90.0f, 90.0f});
    TableLabel(row, "Name", key, 48, kInk, {0.0f, 0.5f}, {270.0f, 0.0f}, {320.0f, 90.0f}, TextAnchor::MiddleLeft);
    Button* onButton = SpriteButton(row, "On", "UI/toggle_on", {1.0f, 0.5f}, {-90.0f, 0.0f}, {180.0f, 90.0f});
    Button* offButton = SpriteButton(row, "Off", "UI/toggle_off", {1.0f, 0.5f}, {-90.0f, 0.0f}, {180.0f, 90.0f});
    onButton->Own(onButton->onClick.Subscribe(toggle));
    offButton->Own(offButton->onClick.Subscribe(toggle));
    on = &onButton->GetNode();
    off = &offButton->GetNode();
}

// The holder is switched off while it is being filled and on again at the end, with the panel
// inside it hidden. So SettingInitialization wakes with its fields in place and stays active while
// the panel itself is closed.
SettingInitialization* BuildSettings(Node* panelLayer, CurrentGameData& data, Node* inGameCanvas) {
    Node* holder = UiBuild::CreateFill(panelLayer, "SettingPanelCtrl");
    holder->SetActive(false);
    auto* settings = holder->AddComponent<SettingInitialization>();
    settings->playerData = &data;
    settings->InGameCanvas = inGameCanvas;

    Node* panel = UiBuild::CreateFill(holder, "SettingPanel");
    panel->AddComponent<Image>()->color = kShade;
    auto* animator = panel->AddComponent<Animator>();
    panel->AddComponent<CanvasGroup>();
    panel->AddComponent<HideWhenClosed>();
    settings->panel = panel;
    Image* sheet = UiBuild::CreateImage(panel, "Sheet", Color::White(), kMiddle, {0.0f, 0.0f}, {860.0f, 1060.0f});
    sheet->sprite = "UI/panel";
    Node* sheetNode = &sheet->GetNode();
    Picture(sheetNode, "Ribbon", "UI/ribbon", kTop, {0.0f, -10.0f}, {760.0f, 170.0f});
    TableLabel(sheetNode, "Title", LanguageUISetting::setup_title, 60, Color::White(), kTop, {0.0f, -2.0f},
               {540.0f, 100.0f});
    Button* close =
        SpriteButton(sheetNode, "CloseButton", "UI/btn_close", {1.0f, 1.0f}, {-40.0f, -40.0f}, {110.0f, 110.0f});
    settings->Own(close->onClick.Subscribe([settings] { settings->exitSetting(); }));
    // The three rows stand 130 units apart and are 110 high, which leaves 20 between them. Each
    // call fills one on/off pair of the settings object.
    SettingRow(sheetNode, "Music", "UI/icon_music", LanguageUISetting::setup_music, -250.0f, settings->MusicOn,
               settings->MusicOff, [settings] { settings->MusicToggle(); });
    SettingRow(sheetNode, "Sound", "UI/icon_sound", LanguageUISetting::setup_sound, -380.0f, settings->SoundOn,
               settings->SoundOff, [settings] { settings->SoundToggle(); });
    SettingRow(sheetNode, "Notif", "UI/icon_notif", LanguageUISetting::setup_notify, -510.0f, settings->NotifOn,
               settings->NotifOff, [settings] { settings->NotifToggle(); });
    Button* home = PillButton(sheetNode, "HomeButton", "UI/btn_blue", LanguageUISetting::setup_home, kBottom,
                              {-175.0f, 340.0f}, {330.0f, 120.0f});
    settings->Own(home->onClick.Subscribe([settings] { settings->BackToHome(); }));
    Button* shop = PillButton(sheetNode, "ShopButton", "UI/btn_orange", LanguageUISetting::setup_shop, kBottom,
                              {175.0f, 340.0f}, {330.0f, 120.0f});
    // Unlike the home and restore buttons, this one gets no click handler here; the settings
    // object receives the button itself.
    settings->ShopButton = shop;
    Button* restore = PillButton(sheetNode, "RestoreButton", "UI/btn_green", LanguageUISetting::setup_restore, kBottom,
                                 {0.0f, 165.0f}, {680.0f, 120.0f});
    settings->Own(restore->onClick.Subscribe([settings] { settings->RestoreInfo(); }));
    // The panel hides itself once its closing animation has run.
    animator->SetController(AnimatorTemplates::Panel("Closed"));
    // The panel is hidden before the holder is activated, so it does not appear for a moment when
    // the screen is built.
    panel->SetActive(false);
    holder->SetActive(true);
    return settings;
}
} // namespace

namespace {
// The settings must be built before this, as the button's handler keeps a reference to them. That
// subscription is owned by the settings object itself, so the two belong together.
void BuildTopBar(UIPanelCtrl& shell, Node* canvas, SettingInitialization& settings) {
    // Centred 100 below the top edge with a height of 200, the bar touches the edge. The name
    // "UpPanel" is looked up by BuildLevelScreen when it places the button back to the map, so it
    // must be changed in both places.
    Image* barImage = Picture(canvas, "UpPanel", "UI/top_bar", kTop, {0.0f, -100.0f}, {1080.0f, 200.0f});
    Node* bar = &barImage->GetNode();
    RectLayout::StretchAcross(bar->Rect()); // edge to edge on any screen; its buttons keep to its ends
    bar->AddComponent<UICustomFit>()->upPanel = true;
    auto* animator = bar->AddComponent<Animator>();
    animator->SetController(Bar("up", {0.0f, 260.0f}));
    auto* up = bar->AddComponent<UpPanelCtrl>();
    up->upper = bar;

    Button* settingsButton =
        SpriteButton(bar, "SettingButton", "UI/btn_settings", {0.0f, 0.5f}, {95.0f, 0.0f}, {130.0f, 130.0f});
    settings.Own(settingsButton->onClick.Subscribe([&settings] { settings.showSetting(1); }));
    shell.LevelText = Label(bar, "LevelText", "", 66, Color::White(), kMiddle, {-40.0f, 0.0f}, {420.0f, 110.0f});
    // A tap on the caption draws the eye to the theme caption.
    shell.LevelText->raycastTarget = true;
    UIPanelCtrl* shellPtr = &shell;
    shellPtr->Own(
        shell.LevelText->GetNode().AddComponent<Button>()->onClick.Subscribe([shellPtr] { shellPtr->ShowHintCall(); }));

    Image* counter = Picture(bar, "MoneyObject", "UI/coin_counter", {1.0f, 0.5f}, {-185.0f, 0.0f}, {300.0f, 90.0f});
    Node* counterNode = &counter->GetNode();
    // Button needs a graphic that can be hit, and the counter's picture is the one that takes its
    // taps.
    counter->raycastTarget = true;
    counterNode->AddComponent<Animator>()->SetController(Shine());
    auto* buy = counterNode->AddComponent<Button>();
    buy->targetGraphic = counter;
    shell.MoneyObject = counterNode;
    shell.MoneyText = Label(counterNode, "MoneyText", "0", 44, Color::White(), kMiddle, {-5.0f, 0.0f}, {170.0f, 70.0f});
    shell.MoneyText->font = "Lato";
    // A bare node without a picture of its own. UpPanelCtrl receives it next to the button, so it
    // can be reached separately from the counter.
    Node* plus = UiBuild::CreateNode(counterNode, "BuyButtonPlus", {1.0f, 0.5f}, {-24.0f, 0.0f}, {50.0f, 50.0f});
    up->BuyButton = buy;
    up->BuyButtonPlus = plus;
}

void BuildBottomBar(UIPanelCtrl& shell, WordGame& game, CurrentGameData& data, Node* gamePanel) {
    Image* barImage = Picture(gamePanel, "DownPanel", "UI/bottom_bar", kBottom, {0.0f, 130.0f}, {1080.0f, 260.0f});
    Node* bar = &barImage->GetNode();
    RectLayout::StretchAcross(bar->Rect());
    // Sent behind its siblings: the bonus button and the word bubble were made earlier and would
    // otherwise be covered by the bar.
    bar->SetSiblingIndex(0);
    bar->AddComponent<Animator>()->SetController(Bar("down", {0.0f, -300.0f}));
    bar->AddComponent<DownPanelCtrl>()->downer = bar;

    // Right-aligned in a row, so the prop hint's button, hidden until its tutorial, leaves no gap.
    Node* row = UiBuild::CreateNode(bar, "HintButtons", {1.0f, 0.5f}, {-30.0f, 10.0f}, {640.0f, 200.0f});
    // With its pivot at the right, the row ends 30 units from the bar's right edge whatever the
    // screen's width. Three buttons of 180 and two gaps of 20 take 580 of its 640 units.
    row->Rect().pivot = {1.0f, 0.5f};
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childAlignment = TextAnchor::MiddleRight;
    struct Tool {
        const char* name;
        const char* sprite;
        void (WordGame::*press)();
    };
    // Ties each button's name and picture to the WordGame method it runs. The order sets both the
    // places in the row and the indices in ButtonList: 0 for tips, 1 for shuffle, 2 for the prop
    // hint. Code that uses the list by index relies on it.
    const Tool tools[] = {{"TipsButton", "ExtraUI/icon_cp03", &WordGame::PressTipsTool},
                          {"ShuffleButton", "ExtraUI/icon_shuffle", &WordGame::Shuffle},
                          {"PropHintButton", "ExtraUI/icon_cp13", &WordGame::PressPropHintTool}};
    for (const Tool& tool : tools) {
        // The prop hint's button also announces its daily allowance.
        const bool propHint = tool.press == &WordGame::PressPropHintTool;
        ButtonCtrl* button = HintButton(row, tool.name, tool.sprite, game, data, propHint ? PropHintLooks() : Nudge());
        shell.ButtonList.push_back(button);
        WordGame* gamePtr = &game;
        // The method pointer is copied into the handler because the table is local to this
        // function and gone by the time of a tap.
        gamePtr->Own(button->GetNode().GetComponent<Button>()->onClick.Subscribe(
            [gamePtr, press = tool.press] { (gamePtr->*press)(); }));
    }

    // The bonus-word button the bonus words fly to; its badge opens the bonus-word panel once a reward is due.
    if (Node* bonus = game.ExtraWordsCount_Button) {
        // The button was made in BuildLevelScreen as a green disc. White stops the colour from
        // tinting the sprite, and a radius of 0 leaves the sprite's own outline uncut.
        if (auto* image = bonus->GetComponent<Image>()) {
            image->sprite = "ExtraUI/icon_bonus";
            image->color = Color::White();
            image->cornerRadius = 0.0f;
        }
        // The icon says it all; the board's plain label would sit across it.
        if (Node* label = bonus->FindChild("Text")) {
            label->SetActive(false);
        }
        bonus->Rect().sizeDelta = {170.0f, 170.0f};
        bonus->Rect().anchoredPosition = {120.0f, 140.0f};
        // The icon beneath is not a raycast target, so the badge is the part that takes the tap.
        // It is hidden below and handed to the shell, through which it can be shown.
        Button* ready =
            SpriteButton(bonus, "BonusWordButton", "UI/badge_count", {1.0f, 1.0f}, {-20.0f, -20.0f}, {70.0f, 70.0f});
        Label(&ready->GetNode(), "Mark", "!", 40, Color::White(), kMiddle, {0.0f, 2.0f}, {50.0f, 50.0f});
        UIPanelCtrl* shellPtr = &shell;
        shellPtr->Own(ready->onClick.Subscribe([shellPtr] { shellPtr->UpdateBonusWordPanel(); }));
        ready->GetNode().SetActive(false);
        shell.BonusWordButton = &ready->GetNode();
    }
}

void BuildFoundWords(UIPanelCtrl& shell, WordGame& game, Node* gamePanel) {
    // Above the board, under the theme caption; the word bubble is drawn over it.
    Node* list = UiBuild::CreateNode(gamePanel, "SolvedWordList", kTop, {0.0f, kFoundWordsTop}, {1000.0f, 170.0f});
    // With the pivot at the top edge the list hangs from kFoundWordsTop, so a change in its height
    // moves the lower edge and leaves the top in place.
    list->Rect().pivot = {0.5f, 1.0f};
    auto* flow = list->AddComponent<SolvedWordFlowLayout>();
    flow->gameManager = game.gameManager;
    flow->SpacingX = 14.0f;
    flow->SpacingY = 12.0f;
    flow->followScreen = true;
    flow->childAlignment = TextAnchor::UpperCenter;
    UIPanelCtrl* shellPtr = &shell;
    // The flow receives a function and not a finished chip, so it can make one for each word as it
    // needs them. The shell is captured as a pointer because the function outlives this call.
    flow->SolvedWordPre = [shellPtr](Node* parent) { return FoundWordItem(parent, shellPtr); };
    // Shell and grid hold the same flow, so what one of them changes in the list the other sees.
    shell.SolvedWord = flow;
    game.grid->solvedWordLayout = flow;

    Image* verseImage = UiBuild::CreateImage(gamePanel, "VersedWord", Color::FromBytes(38, 52, 94, 200), kTop,
                                             VerseLayoutGroup::kParkedPosition, {980.0f, 100.0f}, 26.0f);
    Node* verse = &verseImage->GetNode();
    verseImage->raycastTarget = false;
    verse->Rect().pivot = {0.5f, 1.0f};
    auto* line = verse->AddComponent<VerseLayoutGroup>();
    line->gameManager = game.gameManager;
    line->padding = {22.0f, 22.0f, 14.0f, VerseLayoutGroup::kBottomPadding};
    line->SpacingX = 0.0f;
    line->SpacingY = 2.0f;
    line->childAlignment = TextAnchor::UpperCenter;
    // Works like the chip function above, but a token needs nothing from the shell, so nothing is
    // captured.
    line->VerseWordPre = [](Node* parent) { return VerseToken(parent); };
    // The reference under the verse, at its right; the flow leaves it where it is.
    Text* reference = UiBuild::CreateText(verse, "Reference", "", 32, Color::FromBytes(255, 236, 170),
                                          TextAnchor::MiddleRight, {1.0f, 0.0f}, {-24.0f, 8.0f}, {640.0f, 40.0f});
    reference->GetNode().Rect().pivot = {1.0f, 0.0f};
    reference->wrap = false;
    reference->GetNode().AddComponent<LayoutElement>()->ignoreLayout = true;
    reference->GetNode().SetActive(false);
    line->ReferenceText = reference;
    verse->AddComponent<Animator>()->SetController(AnimatorTemplates::PulseOnTrigger());
    verse->SetActive(false);
    shell.VersedWord = line;
    game.grid->verseLayout = line;
    // The verse reads the game's own session by address, as the grid does, so it sees the current
    // state without being told of changes.
    line->levelSession = &game.session;

    // The copy of a found verse word that flies to its token.
    Text* flying = UiBuild::CreateText(gamePanel, "VerseFly", "", 45, SolveWordUI::kFoundColor,
                                       TextAnchor::MiddleCenter, kMiddle, {}, {400.0f, 70.0f});
    // The copy is a child of the game panel and not of the verse line. So the line's layout does
    // not move it, and it can fly in from outside the line.
    flying->fontStyle = FontStyle::Bold;
    flying->wrap = false;
    flying->GetNode().AddComponent<VerseTileCtrl>();
    flying->GetNode().SetActive(false);
    game.VerseFly = &flying->GetNode();

    // The list, the verse and the flying copy were created after the bubble and would cover it.
    // Moving the bubble to the end draws it over them again.
    if (game.currentWordObject != nullptr) {
        game.currentWordObject->SetAsLastSibling();
    }
}

void BuildBannersAndNotice(UIPanelCtrl& shell, WordGame& game, CurrentGameData& data, Node* gamePanel) {
    // The theme caption: a plate under the top bar, above the found words, with the count of words found.
    // It stays for the whole level, so no banner has to slide over the board to tell the theme.
    Image* caption = UiBuild::CreateImage(gamePanel, "ThemeWordShow", kChip, kTop, {0.0f, kCaptionTop},
                                          {kCaptionWidth, kCaptionHeight}, kCaptionHeight * 0.5f);
    Node* captionNode = &caption->GetNode();
    captionNode->Rect().pivot = {0.5f, 1.0f};
    caption->raycastTarget = false;
    // Measured from the caption's left edge, the text runs from 70 to the caption's width less
    // 230. The badge begins at the width less 163, so 67 units stay free between the two at any
    // caption width.
    Text* theme = Label(captionNode, "ThemeText", "", 50, Color::White(), {0.0f, 0.5f},
                        {kCaptionWidth * 0.5f - 80.0f, 0.0f}, {kCaptionWidth - 300.0f, kCaptionHeight - 14.0f});
    Image* badge =
        UiBuild::CreateImage(captionNode, "WordCount", Color(1.0f, 1.0f, 1.0f, 0.16f), {1.0f, 0.5f}, {-88.0f, 0.0f},
                             {150.0f, kCaptionHeight - 20.0f}, (kCaptionHeight - 20.0f) * 0.5f);
    badge->raycastTarget = false;
    Text* count = Label(&badge->GetNode(), "Count", "", 40, Color::White(), kMiddle, {0.0f, 2.0f},
                        {134.0f, kCaptionHeight - 24.0f});
    count->font = "Lato";
    auto* themeUI = captionNode->AddComponent<ThemeWordUI>();
    // Both fields point at the same label, so text written through either one replaces what the
    // other wrote.
    themeUI->ThemeText = theme;
    themeUI->ThemWordText = theme;
    themeUI->WordCountText = count;
    themeUI->playerData = &data;
    captionNode->AddComponent<Animator>()->SetController(AnimatorTemplates::PulseOnTrigger());
    captionNode->SetActive(false);
    shell.themeWordUI = themeUI;
    game.ThemeWordShow = themeUI;

    // Where the word bubble shows (the word has just left it), clear of the board.
    const Vector2 bubble =
        game.currentWordObject != nullptr ? game.currentWordObject->Rect().anchoredPosition : Vector2{0.0f, kBubbleY};
    // The notice takes the bubble's present position, so it follows if the bubble is moved in
    // BuildLevelScreen. Without a bubble it falls back on the shared constant kBubbleY.
    Image* notice = Picture(gamePanel, "NotifObject", "UI/notif_bubble", kMiddle, bubble, {620.0f, 130.0f});
    shell.NotifText =
        Label(&notice->GetNode(), "NotifText", "", 44, Color::White(), kMiddle, {0.0f, 4.0f}, {560.0f, 100.0f});
    shell.NotifObject = &notice->GetNode();
    notice->GetNode().SetActive(false);
}

void BuildComboAndBorder(UIPanelCtrl& shell, WordGame& game, Node* gamePanel) {
    Node* border = UiBuild::CreateFill(gamePanel, "BorderEffect");
    // One group dims the four strips together. It starts at 0, so no glow shows until
    // BorderGlowFade raises it.
    border->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Soft bands along the four edges (pictures that fade from the edge inwards), as long as the screen
    // is wide or tall.
    constexpr float kBand = 120.0f;
    // The two anchors span one edge, and a size of 0 along that edge means as long as the parent.
    // "Top" runs from (0, 1) to (1, 1) with a size of (0, 120): full width and 120 high. The pivot
    // lies on the edge itself, so the band reaches inwards.
    const struct {
        const char* name;
        const char* sprite;
        Vector2 anchorMin, anchorMax, pivot, size;
    } strips[] = {{"Top", "UI/glow_top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, kBand}},
                  {"Bottom", "UI/glow_bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kBand}},
                  {"Left", "UI/glow_left", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {kBand, 0.0f}},
                  {"Right", "UI/glow_right", {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {kBand, 0.0f}}};
    for (const auto& strip : strips) {
        Image* image = UiBuild::CreateImage(border, strip.name, Color::White(), {}, {}, strip.size);
        image->sprite = strip.sprite;
        // Anchors and pivot are written after CreateImage because that call takes a single anchor
        // point and cannot express a span.
        RectTransform& rect = image->GetNode().Rect();
        rect.anchorMin = strip.anchorMin;
        rect.anchorMax = strip.anchorMax;
        rect.pivot = strip.pivot;
        image->raycastTarget = false;
    }
    auto* glowCtrl = border->AddComponent<BorderEffectCtrl>();
    glowCtrl->animator = border->AddComponent<Animator>();
    glowCtrl->animator->SetController(BorderGlow());
    shell.borderEffectCtrl = glowCtrl;
    // The fade must be on the same node as the CanvasGroup, since it looks the group up on its own
    // node at each update.
    auto* fade = border->AddComponent<BorderGlowFade>();
    fade->border = glowCtrl;
    fade->combo = game.comboCtrl;

    if (ComboCtrl* combo = game.comboCtrl) {
        combo->borderEffectCtrl = glowCtrl;
        // Where the word was, over the found words: a combo's praise covers no tile.
        combo->GetNode().Rect().anchoredPosition = {0.0f, kBubbleY};
        // Refits the captions made in BuildLevelScreen. ComboPop writes the alpha of the
        // CanvasGroup added here, and it replaces the pulse controller the captions came with.
        for (Node* child : combo->comboChildren) {
            child->AddComponent<CanvasGroup>();
            child->AddComponent<ComboWordUI>();
            if (auto* animator = child->GetComponent<Animator>()) {
                animator->SetController(ComboPop());
            }
        }
        combo->GetNode().SetAsLastSibling();
    }
}

void BuildBackgrounds(UIPanelCtrl& shell, Node* inGameCanvas) {
    Node* holder = UiBuild::CreateFill(inGameCanvas, "Background");
    // Index 0 is the plain backdrop. At index 1 the holder lies over that and under the game
    // panel, so a chapter's picture never covers the board.
    holder->SetSiblingIndex(1);
    shell.backgroundParent = holder;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // The list holds functions, so no picture is made before its entry is called. The chapter
        // number is copied into each one because the loop variable changes. Indices 0 to 4 make
        // chapters 1 to 5, and index 5 is the generic entry added after the loop.
        shell.backgroundList.push_back([chapter](Node* parent) {
            Node* made = UiBuild::CreateFill(parent, "Chapter" + std::to_string(chapter));
            auto* image = made->AddComponent<Image>();
            image->sprite = "BackGround/" + std::to_string(chapter);
            image->coverAspect = true;
            image->raycastTarget = false;
            return made;
        });
    }
    // The generic background: its first child draws the chapter's own picture.
    shell.backgroundList.push_back([](Node* parent) {
        Node* made = UiBuild::CreateFill(parent, "ChapterPicture");
        // No sprite is set here. The picture must stay the first child of the returned node,
        // because that is how the chapter's own picture finds its place.
        auto* image = UiBuild::CreateFill(made, "Picture")->AddComponent<Image>();
        image->coverAspect = true;
        image->raycastTarget = false;
        return made;
    });
}

PrivacyUI* BuildPrivacy(Node* panelLayer) {
    Node* page = UiBuild::CreateFill(panelLayer, "PrivacyUI");
    page->SetActive(false);
    page->AddComponent<Image>()->color = kShade;
    Image* sheet = UiBuild::CreateImage(page, "Sheet", Color::White(), kMiddle, {}, {900.0f, 1500.0f});
    sheet->sprite = "UI/panel";
    auto* privacy = page->AddComponent<PrivacyUI>();
    privacy->Title = TableLabel(&sheet->GetNode(), "Title", LanguageUISetting::privacy_title, 58, kInk, kTop,
                                {0.0f, -90.0f}, {660.0f, 100.0f});
    Button* close = SpriteButton(&sheet->GetNode(), "CloseButton", "UI/btn_close", {1.0f, 1.0f}, {-60.0f, -60.0f},
                                 {110.0f, 110.0f});
    privacy->Own(close->onClick.Subscribe([privacy] { privacy->ExitPrivacyUI(); }));
    // Inside the sheet's frame, so no line shows over the frame's border.
    Node* view = UiBuild::CreateNode(&sheet->GetNode(), "ScrollView", kMiddle, {0.0f, -40.0f}, {780.0f, 1140.0f});
    // An invisible image, there so that a drag starting beside the text still hits the scroll
    // view.
    view->AddComponent<Image>()->color = Color::Clear();
    // Cuts off the text that reaches beyond the view, as a policy is usually longer than the 1140
    // units visible.
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    privacy->ScrollView = scroll;
    // The texts for all four languages are made at once and hidden. The place in Content_List
    // equals the language number given to PolicyText, so the order must not change.
    for (int language = 0; language < 4; ++language) {
        Text* content = UiBuild::CreateText(view, "Content" + std::to_string(language), PrivacyUI::PolicyText(language),
                                            34, kInk, TextAnchor::UpperLeft, kTop, {}, {760.0f, 1000.0f});
        // With the pivot at the top, a long text grows downwards and its first line stays at the
        // top of the view.
        content->GetNode().Rect().pivot = {0.5f, 1.0f};
        // Lets a drag that begins on the text itself reach the scroll view around it.
        content->raycastTarget = true;
        content->GetNode().SetActive(false);
        privacy->Content_List.push_back(content);
    }
    return privacy;
}
// The coins are short: the reminder with its way to the shop.
void BuildRemindBuyCoin(UIPanelCtrl& shell, WordGame& game, Node* panelLayer) {
    Node* remind = UiBuild::CreateFill(panelLayer, "RemindBuyCoinPanel");
    // Built hidden, so its pop-up sound plays only when it is shown.
    remind->SetActive(false);
    remind->AddComponent<Image>()->color = kShade;
    auto* panel = remind->AddComponent<RemindBuyCoinPanel>();
    panel->uiPanelCtrl = &shell;
    panel->shopInitialization = game.shopInitialization;
    panel->sound = game.sound;
    Image* sheet = UiBuild::CreateImage(remind, "Sheet", Color::White(), kMiddle, {}, {800.0f, 600.0f});
    sheet->sprite = "UI/panel_small";
    // The animator is on the sheet and not on the outer node, so the sheet pops up while the shade
    // behind it stays still.
    sheet->GetNode().AddComponent<Animator>()->SetController(AnimatorTemplates::Panel());
    Picture(&sheet->GetNode(), "Coins", "GoldIcon/1002", kTop, {0.0f, -135.0f}, {230.0f, 200.0f});
    TableLabel(&sheet->GetNode(), "Text", LanguageUISetting::nogold_text, 50, kInk, kMiddle, {0.0f, -20.0f},
               {680.0f, 140.0f});
    Button* no = PillButton(&sheet->GetNode(), "NoButton", "UI/btn_grey", LanguageUISetting::nogold_btn_no, kBottom,
                            {-175.0f, 110.0f}, {320.0f, 120.0f});
    Button* yes = PillButton(&sheet->GetNode(), "YesButton", "UI/btn_orange", LanguageUISetting::nogold_btn_yes,
                             kBottom, {175.0f, 110.0f}, {320.0f, 120.0f});
    panel->Own(no->onClick.Subscribe([panel] { panel->CloseClick(); }));
    panel->Own(yes->onClick.Subscribe([panel] { panel->BuyClick(); }));
    // The shell gets the outer node, so showing or hiding it takes shade and sheet together.
    shell.RemindBuyCoinPanel = remind;
}

// The prop hint's letters: a small panel under the top bar with three sockets,
// each filled by its letter's tile as the prop hint reveals it. It leaves the
// word bubble in front.
void BuildPropHintPanel(WordGame& game, Node* gamePanel) {
    // Without a PropHintUI no panel is made, and the grid's PropHintPanel is left as it was.
    PropHintUI* propHint = game.propHintUI;
    if (propHint == nullptr) {
        return;
    }
    Image* panel =
        UiBuild::CreateImage(gamePanel, "PropHintPanel", kChip, kTop, {0.0f, -330.0f}, {400.0f, 140.0f}, 40.0f);
    panel->raycastTarget = false;
    for (int i = 0; i < PropHintUI::kMaxLetters; ++i) {
        // Places the sockets at -120, 0 and 120. At 100 wide they span -170 to 170, which leaves
        // 30 units at either end of the 400-wide panel. The offset of 1 centres exactly three, so
        // another value of kMaxLetters needs a new formula and width.
        const Vector2 at{static_cast<float>(i - 1) * 120.0f, 0.0f};
        Image* socket = UiBuild::CreateImage(&panel->GetNode(), "Socket" + std::to_string(i),
                                             Color(1.0f, 1.0f, 1.0f, 0.18f), kMiddle, at, {100.0f, 100.0f}, 20.0f);
        socket->raycastTarget = false;
        Label(&socket->GetNode(), "Mark", "?", 56, Color(1.0f, 1.0f, 1.0f, 0.55f), kMiddle, {0.0f, 2.0f},
              {90.0f, 90.0f});
        // The tile lies on its socket and is 4 units larger, so once shown it hides the socket and
        // its question mark.
        Image* slot =
            Picture(&panel->GetNode(), "Letter" + std::to_string(i), "Board/tile", kMiddle, at, {104.0f, 104.0f});
        Text* letter = Label(&slot->GetNode(), "Text", "", 62, kInk, kMiddle, {0.0f, 4.0f}, {96.0f, 96.0f});
        letter->font = "Lato";
        slot->GetNode().SetActive(false);
        // The order of the list is the order from left to right, so index 0 is the leftmost
        // letter.
        propHint->PropHintLetter.push_back(&slot->GetNode());
    }
    panel->GetNode().SetActive(false);
    propHint->panel = &panel->GetNode();
    game.grid->PropHintPanel = &panel->GetNode();
    // The panel was added after BuildFoundWords had raised the bubble, so the bubble has to be
    // raised again. It also ends up over the combo captions, which BuildComboAndBorder had put
    // last.
    if (game.currentWordObject != nullptr) {
        game.currentWordObject->SetAsLastSibling();
    }
}
} // namespace

// The shell node must already carry a UIPanelCtrl, and the game needs its grid, bubble, combo and
// guide set. The first lines fill in the controller's links, and the builders after them rely on
// the shell and the game alone to find one another's parts.
void BuildLevelShell(WordGame& game, CurrentGameData& data, const LevelShellParts& parts) {
    auto* shell = parts.shell->GetComponent<UIPanelCtrl>();
    shell->playerData = &data;
    shell->gameDictionaryManager = parts.shell->AddComponent<GameDictionaryManager>();
    shell->winPanelCtrl = parts.shell->AddComponent<WinPanelCtrl>();
    shell->winPanelCtrl->sound = game.sound;
    shell->winPanelCtrl->gameManager = game.gameManager;
    shell->winPanelCtrl->adsManager = game.adsManager;
    shell->cashInMapView = parts.shell->AddComponent<CashInMapView>();
    shell->newGuideCtrl = game.newGuideCtrl;
    // Without a guide controller the shell gets null for its interface as well, so the two
    // pointers are either both taken from the guide or both empty.
    shell->newGuideUI = game.newGuideCtrl != nullptr ? game.newGuideCtrl->newGuideUI : nullptr;

    // The theme shows in the banner and the caption; the board's plain label would sit under the top bar.
    if (shell->themeText != nullptr) {
        shell->themeText->GetNode().SetActive(false);
    }
    // Built ahead of the bars because BuildTopBar connects its settings button to this object.
    SettingInitialization* settings = BuildSettings(parts.panelLayer, data, parts.inGameCanvas);
    settings->sound = game.sound;
    settings->wordGame = &game;
    PrivacyUI* privacy = BuildPrivacy(parts.panelLayer);
    privacy->sound = game.sound;
    privacy->gameManager = game.gameManager;
    BuildBackgrounds(*shell, parts.inGameCanvas);
    // Must run before the windfall button, which needs the "DownPanel" node made here.
    BuildBottomBar(*shell, game, data, parts.gamePanel);
    BuildFoundWords(*shell, game, parts.gamePanel);
    BuildBannersAndNotice(*shell, game, data, parts.gamePanel);
    // Comes after the found words and the captions because it puts the combo node last among the
    // game panel's children, over what was built so far.
    BuildComboAndBorder(*shell, game, parts.gamePanel);
    // The bar is added to the canvas after the game panel, so it is drawn over the board's
    // contents and does not move with that panel.
    BuildTopBar(*shell, parts.inGameCanvas, *settings);
    // The bar is found by its name, so this text must match the one used in BuildBottomBar.
    BuildWindfallButton(*shell, parts.gamePanel->FindChild("DownPanel"));
    BuildBonusWordPanel(*shell, data, parts.panelLayer, game.ExtraWordsCount_Button);

    BuildRemindBuyCoin(*shell, game, parts.panelLayer);
    BuildPropHintPanel(game, parts.gamePanel);
}
