/*
 * Builds the win screens out of nodes and stores the parts that are later shown, filled or
 * animated in the fields of WinPanelCtrl. BuildWinPanel links the controller to the game first,
 * then calls one builder per section, and at the end moves the four top-level nodes under the
 * end-of-level blocker. The helpers before it make labels, pictures, buttons and animator
 * controllers; an animator rests until a bool is set on it from elsewhere. Some animations find
 * their parts by child name, so a renamed node silently stops moving. The large pieces are left
 * inactive, and clicks lead back into the controllers.
 */
#include "app/WinPanelScene.h"

#include "app/BibleScene.h"

#include "board/WordGame.h"
#include "features/DownPanelCtrl.h"
#include "features/EmotionPanelUI.h"
#include "features/RatingPanelController.h"
#include "features/RewardCoinFlight.h"
#include "features/StrengthController.h"
#include "features/UIPanelCtrl.h"
#include "features/UpPanelCtrl.h"
#include "features/VideoPanelUI.h"
#include "platform/Animator.h"
#include "platform/Ease.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"
#include "progression/BibleBookFlight.h"
#include "progression/CurrentGameData.h"
#include "progression/LanguageUISetting.h"
#include "progression/WinPanelCtrl.h"
#include "services/CashRewardView.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {
// Dark text colour for what stands on the pale cards and sheets; labels lying directly on the
// shade use white or light yellow instead.
const Color kInk = Color::FromBytes(52, 52, 72);
const Color kShade = Color(0.05f, 0.07f, 0.16f, 0.86f);
// Used as the anchor of the parts built here, so their positions are offsets from the parent's
// centre with y pointing up. The Next button at y -560 thus sits near the foot of the 1500 high
// panel, whose lower edge is at -750.
const Vector2 kMiddle{0.5f, 0.5f};
// The top bar's height: the shades leave it clear, so the coin counter stays in sight. Its picture
// ends in a soft edge above its full height; the shades meet that edge, leaving no gap of screen.
constexpr float kTopBar = 200.0f;
constexpr float kTopBarEdge = 180.0f;

// A label whose text, once the edition's texts are loaded, is the table's text for `key`, in a
// font made smaller (down to two thirds) where the edition's words are too long for its box.
class KeyedText : public Component {
public:
    std::string key;
    int baseSize = 0;
    std::string_view TypeName() const override { return "KeyedText"; }

protected:
    // Runs at each enabling and starts again from baseSize, so a shrink from an earlier showing is
    // not carried over. A key missing from the table leaves the label's text and size as they are.
    void OnEnable() override {
        auto* label = GetNode().GetComponent<Text>();
        if (label == nullptr || !LanguageUISetting::DisplayWord.Has(key)) {
            return;
        }
        label->text = LanguageUISetting::DisplayWord[key];
        label->fontSize = baseSize;
        const float width = RectLayout::Size(GetNode()).x;
        // Each pass measures the size set by the pass before and goes down by 2 while the text is
        // still too wide. With baseSize 62 the limit is 62 * 2 / 3 = 41 in whole numbers: 42 is
        // still above it, so the smallest font is 40. Text too wide even then keeps that size.
        for (int size = baseSize; size > baseSize * 2 / 3 && label->PreferredWidth() > width; size -= 2) {
            label->fontSize = size - 2;
        }
    }
};

// Runs `hidden` when its node is hidden: the win panel lives on the layer above the level screen
// and must go when the level screen gives way to the map.
class OnHidden : public Component {
public:
    std::function<void()> hidden;
    std::string_view TypeName() const override { return "OnHidden"; }

protected:
    // The check is needed because calling an empty std::function throws, and the component exists
    // for a moment before its callback is assigned.
    void OnDisable() override {
        if (hidden) {
            hidden();
        }
    }
};

// With a key, the label takes its words from the edition's table through KeyedText; without one it
// starts empty and its text has to be set by other code. Touches pass through it, so a label on a
// button does not take the button's clicks.
Text* Label(Node* parent, const std::string& name, int size, Color color, Vector2 position, Vector2 box,
            const std::string& key = {}) {
    Text* label = UiBuild::CreateText(parent, name, "", size, color, TextAnchor::MiddleCenter, kMiddle, position, box);
    label->fontStyle = FontStyle::Bold;
    label->raycastTarget = false;
    if (!key.empty()) {
        auto* keyed = label->GetNode().AddComponent<KeyedText>();
        keyed->key = key;
        keyed->baseSize = size;
    }
    return label;
}

// Keeps the sprite's proportions inside the given box. Callers that need the box filled exactly,
// such as cards and bar parts, switch preserveAspect off afterwards.
Image* Picture(Node* parent, const std::string& name, const std::string& sprite, Vector2 position, Vector2 size) {
    Image* image = UiBuild::CreateImage(parent, name, Color::White(), kMiddle, position, size);
    image->sprite = sprite;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Picture makes an image that ignores touches, so the raycast target is switched on again here;
// the button would otherwise have nothing to be hit on. The sprite is stretched to the whole box,
// which makes the drawn button and its touch area the same size.
Button* PictureButton(Node* parent, const std::string& name, const std::string& sprite, Vector2 position,
                      Vector2 size) {
    Image* image = Picture(parent, name, sprite, position, size);
    image->preserveAspect = false;
    image->raycastTarget = true;
    auto* button = image->GetNode().AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

// A full-screen shade under the top bar that catches touches meant for the board.
Node* Shade(Node* parent, const std::string& name) {
    Node* shade = UiBuild::CreateFill(parent, name);
    // A negative top offset pulls the upper edge down from the top of the parent by 180 units.
    RectLayout::SetOffsetMax(shade->Rect(), {0.0f, -kTopBarEdge});
    shade->AddComponent<Image>()->color = kShade;
    shade->SetActive(false);
    return shade;
}

using Mode = AnimatorController::Condition::Mode;

// Rests, then plays `clip` once bool `parameter` is set.
std::shared_ptr<const AnimatorController> OnBool(const std::string& parameter, AnimationClip clip) {
    auto made = std::make_shared<AnimatorController>();
    made->AddBool(parameter);
    made->AddState("Rest", Clips::Still());
    // The name is copied before the clip is moved into its state, because the transition below
    // still needs it and a moved-from string has no dependable content. No transition leads out of
    // the played state, so clearing the bool alone does not bring the node back to rest.
    const std::string state = clip.name;
    made->AddState(state, std::move(clip));
    made->AddTransition({"Rest", state, {{parameter, Mode::If, 0.0f}}, false});
    return made;
}

// Shown whole at rest, fades out once bool "disappear" is set. The rest restores the alpha, so a part
// faded at one win (the chest's, at a chapter's end) shows again at the next.
std::shared_ptr<const AnimatorController> FadesOnDisappear(float seconds) {
    AnimationClip rest = Clips::Still("Rest");
    rest.pose = [](Node& node, float, const AnimationRest&) {
        // Fading works only on a node that has a CanvasGroup, so whoever installs this controller
        // adds one as well.
        if (auto* group = node.GetComponent<CanvasGroup>()) {
            group->alpha = 1.0f;
        }
    };
    auto made = std::make_shared<AnimatorController>();
    made->AddBool("disappear");
    made->AddState("Rest", std::move(rest));
    made->AddState("FadeOut", Clips::FadeOut(seconds));
    made->AddTransition({"Rest", "FadeOut", {{"disappear", Mode::If, 0.0f}}, false});
    return made;
}

// The chest's hinge, from the foot of its pictures: the lid's pictures turn about it.
constexpr float kChestHinge = 0.6f;

// The chest, three pictures on one frame: the lid opened (behind), the body, the lid closed (in front).
// Closed at rest; on "open" it pops while the closed lid folds down onto its hinge and the opened lid
// rises from it, the coins showing in the body.
std::shared_ptr<const AnimatorController> Chest() {
    // Sets the whole look of the chest from two lid heights and the coin flag, so no state depends
    // on what the previous one left behind. A lid with height 0 is deactivated rather than drawn
    // flat. The child names must match those given in BuildChapterBar.
    const auto pose = [](Node& node, float lidClosed, float lidOpen, bool coins) {
        if (Node* lid = node.FindChild("Lid")) {
            lid->SetActive(lidClosed > 0.0f);
            lid->Rect().localScale = {1.0f, lidClosed};
        }
        if (Node* lid = node.FindChild("LidOpen")) {
            lid->SetActive(lidOpen > 0.0f);
            lid->Rect().localScale = {1.0f, lidOpen};
        }
        if (Node* body = node.FindChild("Body")) {
            if (auto* image = body->GetComponent<Image>()) {
                image->sprite = coins ? "UI/chest_body_open" : "UI/chest_body";
            }
        }
    };
    AnimationClip rest = Clips::Still("Closed");
    rest.pose = [pose](Node& node, float, const AnimationRest&) { pose(node, 1.0f, 0.0f, false); };
    AnimationClip open{"Open", 0.6f, false, AnimationClip::Scale, {}, {}};
    open.pose = [pose](Node& node, float t, const AnimationRest& rest) {
        constexpr float kTurn = 0.35f; // the lid stands edge-on: the closed one gives way to the opened one
        if (t < kTurn) {
            // The closed lid shrinks from full height to 0.1 as t nears 0.35; from there the
            // opened lid grows from 0.1 to 1. Since one ends at the height where the other begins,
            // the exchange does not show as a jump. The back easing carries the opened lid a
            // little past full height before it settles.
            pose(node, 1.0f - 0.9f * Easing::Evaluate(Ease::easeInSine, t / kTurn), 0.0f, false);
        } else {
            pose(node, 0.0f, 0.1f + 0.9f * Easing::Evaluate(Ease::easeOutBack, (t - kTurn) / (1.0f - kTurn)), true);
        }
        // The pop is a half sine wave: 1 at the start, 1.2 at t = 0.5 and 1 again at the end. It
        // is multiplied onto the resting scale, not the current one, so it cannot build up from
        // frame to frame.
        node.Rect().localScale = rest.scale * (1.0f + 0.2f * std::sin(t * std::numbers::pi_v<float>));
    };
    auto made = std::make_shared<AnimatorController>();
    made->AddBool("open");
    made->AddState("Closed", std::move(rest));
    made->AddState("Open", std::move(open));
    made->AddTransition({"Closed", "Open", {{"open", Mode::If, 0.0f}}, false});
    return made;
}

// An emotion button: "play" pops it and keeps it, "disappear" fades it.
std::shared_ptr<const AnimatorController> EmotionButton() {
    // Built at the first call and then shared by the three faces, which is possible because the
    // controller is const and describes states without holding a face's progress.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddBool("play");
        made->AddBool("disappear");
        made->AddState("Rest", Clips::Still());
        AnimationClip pick{"Picked", 0.35f, false, AnimationClip::Scale, {}, {}};
        pick.pose = [](Node& node, float t, const AnimationRest& rest) {
            // The sine gives the pop and the linear term the lasting growth: at t = 0.5 the scale
            // is 1 + 0.35 + 0.075 = 1.425, and at t = 1 the sine is gone and 1.15 remains.
            node.Rect().localScale = rest.scale * (1.0f + 0.35f * std::sin(t * std::numbers::pi_v<float>) + 0.15f * t);
        };
        made->AddState("Picked", std::move(pick));
        AnimationClip gone = Clips::FadeOut(0.3f);
        // Replaces the pose of the ready-made fade so that it stops at 1 - 0.75 = 0.25: the face
        // turns faint but does not vanish.
        gone.pose = [](Node& node, float t, const AnimationRest&) {
            if (auto* group = node.GetComponent<CanvasGroup>()) {
                group->alpha = 1.0f - 0.75f * t;
            }
        };
        made->AddState("Gone", std::move(gone));
        made->AddTransition({"", "Picked", {{"play", Mode::If, 0.0f}}, false});
        made->AddTransition({"", "Gone", {{"disappear", Mode::If, 0.0f}}, false});
        return made;
    }();
    return controller;
}

// The top bar in win mode: its caption and buttons fade, the coin counter stays where the reward coins fly.
std::shared_ptr<const AnimatorController> TopBarWinMode() {
    static const auto controller = [] {
        // Fades the children one by one, because a fade of the bar itself would take the coin
        // counter with it. A child without a CanvasGroup is skipped.
        const auto fade = [](Node& bar, float alpha) {
            for (const auto& child : bar.Children()) {
                if (child->Name() != "MoneyObject") {
                    if (auto* group = child->GetComponent<CanvasGroup>()) {
                        group->alpha = alpha;
                        // Touches are blocked only at full alpha, so a button stops reacting as
                        // soon as the fade has begun, not when it is finished.
                        group->blocksRaycasts = alpha >= 1.0f;
                    }
                }
            }
        };
        AnimationClip shown = Clips::Still("Shown");
        shown.pose = [fade](Node& node, float, const AnimationRest&) { fade(node, 1.0f); };
        AnimationClip away{"Away", 0.3f, false, 0, {}, {}};
        away.pose = [fade](Node& node, float t, const AnimationRest&) { fade(node, 1.0f - t); };
        auto made = std::make_shared<AnimatorController>();
        made->AddBool("up");
        made->AddState("Shown", std::move(shown));
        made->AddState("Away", std::move(away));
        made->AddTransition({"Shown", "Away", {{"up", Mode::If, 0.0f}}, false});
        return made;
    }();
    return controller;
}

// Prepares the top bar for the "up" bool. Without a canvas or an UpPanel it does nothing, and a
// bar without an Animator keeps its look in win mode.
void WinModeTopBar(Node* inGameCanvas) {
    Node* bar = inGameCanvas != nullptr ? inGameCanvas->Find("UpPanel") : nullptr;
    if (bar == nullptr) {
        return;
    }
    for (const auto& child : bar->Children()) {
        // The fade acts through CanvasGroups and skips children lacking one, so the missing ones
        // are added here; a group already present is kept.
        if (child->Name() != "MoneyObject" && child->GetComponent<CanvasGroup>() == nullptr) {
            child->AddComponent<CanvasGroup>();
        }
    }
    if (auto* animator = bar->GetComponent<Animator>()) {
        animator->SetController(TopBarWinMode());
    }
}

void BuildChapterBar(WinPanelCtrl& win, Node* panel) {
    // Drawn at 1 / kBarScale, so the bar has its size while the panel plays at kBarScale.
    Node* bar = UiBuild::CreateNode(panel, "PercentageObject", kMiddle, {0.0f, 20.0f}, {620.0f, 150.0f});
    win.PercentageObject = bar;
    Node* flowers = UiBuild::CreateNode(bar, "FlowerObject", kMiddle, {0.0f, 0.0f}, {620.0f, 150.0f});
    // FadesOnDisappear changes this group's alpha, and through it both stars fade together.
    flowers->AddComponent<CanvasGroup>();
    flowers->AddComponent<Animator>()->SetController(FadesOnDisappear(0.4f));
    Picture(flowers, "StarLeft", "UI/star_on", {-330.0f, 34.0f}, {46.0f, 46.0f});
    Picture(flowers, "StarSmall", "UI/star_on", {-300.0f, -30.0f}, {30.0f, 30.0f});
    win.FlowerObject = flowers;
    Image* track = Picture(bar, "Track", "UI/bar_track", {-40.0f, 0.0f}, {520.0f, 60.0f});
    track->preserveAspect = false;
    // The fill is 508 by 48 inside a track of 520 by 60, which leaves a rim of 6 units on every
    // side.
    Image* fill = Picture(&track->GetNode(), "Fill", "UI/bar_fill", {0.0f, 0.0f}, {508.0f, 48.0f});
    fill->preserveAspect = false;
    // As a Filled image it is cut off at fillAmount instead of being squeezed, so its size stays
    // fixed and progress is set as a number from 0 to 1.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    win.PercentageImage = fill;
    // Navy reads on the pale track and on the mint fill alike.
    Text* count =
        Label(&track->GetNode(), "PercentageText", 34, Color::FromBytes(43, 58, 103), {0.0f, 2.0f}, {200.0f, 50.0f});
    count->font = "Lato";
    count->GetNode().AddComponent<Animator>()->SetController(OnBool("Play", Clips::Pulse(0.3f, 0.5f)));
    win.PercentageText = count;
    // Made before the chest at the same centre, so that the rays are drawn behind it.
    Image* glow = Picture(bar, "BarCelebration", "UI/rays", {250.0f, 6.0f}, {230.0f, 230.0f});
    win.BarCelebration = &glow->GetNode();
    const Vector2 chestSize{130.0f, 118.0f};
    Node* chest = UiBuild::CreateNode(bar, "BoxObject", kMiddle, {250.0f, 6.0f}, chestSize);
    // The order is the drawing order: the opened lid lies behind the body and the closed lid in
    // front. The names are the ones Chest looks up.
    for (const auto& [name, sprite] : {std::pair{"LidOpen", "UI/chest_lid_open"}, std::pair{"Body", "UI/chest_body"},
                                       std::pair{"Lid", "UI/chest_lid"}}) {
        Node& part = Picture(chest, name, sprite, {}, chestSize)->GetNode();
        if (part.Name() != "Body") {
            // Pivoted on the hinge, placed so the frame lies on the body's.
            part.Rect().pivot = {0.5f, kChestHinge};
            // Moving the pivot alone would shift the picture. The hinge is 0.6 - 0.5 = 0.1 of the
            // height above the centre, so the part is raised by 0.1 * 118 = 11.8 units and its
            // frame covers the body's again.
            part.Rect().anchoredPosition = {0.0f, (kChestHinge - 0.5f) * chestSize.y};
        }
    }
    chest->AddComponent<Animator>()->SetController(Chest());
    win.BoxObject = chest;
}

void BuildNextButton(WinPanelCtrl& win, Node* panel) {
    Button* next = PictureButton(panel, "NextLevel", "UI/btn_green", {0.0f, -560.0f}, {500.0f, 160.0f});
    win.NextLevel = &next->GetNode();
    win.NextBtn = next;
    Image* energy = Picture(&next->GetNode(), "NextBtnTarget", "Energy/icon", {-165.0f, 6.0f}, {86.0f, 86.0f});
    win.NextBtnTarget = &energy->GetNode();
    // Set off to the right to make room for the icon: the icon spans x -208 to -122 and the
    // label's box -91.5 to 168.5.
    Text* label = Label(&next->GetNode(), "NextBtnText", 62, Color::White(), {38.5f, 6.0f}, {260.0f, 110.0f},
                        LanguageUISetting::win_btn_next);
    label->wrap = false;
    win.NextBtnText = label;
    WinPanelCtrl* ctrl = &win;
    // The handler holds a plain pointer to the controller, so the controller must be alive
    // whenever the button can be clicked. The subscription is handed over to it through Own.
    ctrl->Own(next->onClick.Subscribe([ctrl] { ctrl->NextGame(); }));
    next->GetNode().SetActive(false);
}

// Builds the row of three faces and returns its controller; sound and game manager are filled in
// by the caller. The row has a "play" bool of its own that grows it in, separate from the "play"
// of each face.
EmotionPanelUI* BuildEmotions(Node* panel) {
    Node* row = UiBuild::CreateNode(panel, "EmotionPanel", kMiddle, {0.0f, -330.0f}, {520.0f, 150.0f});
    row->AddComponent<Animator>()->SetController(OnBool("play", Clips::GrowIn(0.3f)));
    auto* emotions = row->AddComponent<EmotionPanelUI>();
    for (int i = 0; i < 3; ++i) {
        // Names and sprites count from 1 while positions and handlers count from 0: i = 0 gives
        // Emotion1 with UI/emotion_1 at x = -170.
        Button* face = PictureButton(row, "Emotion" + std::to_string(i + 1), "UI/emotion_" + std::to_string(i + 1),
                                     {static_cast<float>(i - 1) * 170.0f, 0.0f}, {120.0f, 120.0f});
        face->GetNode().AddComponent<CanvasGroup>();
        face->GetNode().AddComponent<Animator>()->SetController(EmotionButton());
        // The index is captured by value and equals the face's place in EmotionList, so the order
        // of the push_back below must stay in step with it.
        emotions->Own(face->onClick.Subscribe([emotions, i] { emotions->PlayEmotion(i); }));
        emotions->EmotionList.push_back(face);
    }
    row->SetActive(false);
    return emotions;
}

// The chapter reward: the open chest and its coins, claimed with a video (more) or without.
VideoPanelUI* BuildChapterReward(WinPanelCtrl& win, CurrentGameData& data, Node* panelLayer) {
    Node* holder = UiBuild::CreateFill(panelLayer, "VideoPanel");
    // The holder ends 200 units below the top, which puts its centre 100 units below the screen's.
    // Positions in it therefore add kTopBar / 2: the sheet's 100 - 40 = 60 places it 40 units
    // below the middle of the screen.
    RectLayout::SetOffsetMax(holder->Rect(), {0.0f, -kTopBar});
    auto* shade = holder->AddComponent<Image>();
    shade->color = Color(0.05f, 0.07f, 0.16f, 0.8f);
    auto* video = holder->AddComponent<VideoPanelUI>();
    video->playerData = &data;
    Node* sheet = &Picture(holder, "Sheet", "UI/panel", {0.0f, kTopBar / 2 - 40.0f}, {860.0f, 980.0f})->GetNode();
    sheet->GetComponent<Image>()->preserveAspect = false;
    sheet->AddComponent<Animator>()->SetController(AnimatorTemplates::Panel());
    Image* ribbon = Picture(sheet, "Ribbon", "UI/ribbon", {0.0f, 470.0f}, {760.0f, 190.0f});
    video->Sheet = sheet;
    video->Ribbon = &ribbon->GetNode();
    Label(&ribbon->GetNode(), "Title", 52, Color::White(), {0.0f, 8.0f}, {540.0f, 90.0f},
          LanguageUISetting::win_title2);
    Picture(sheet, "Rays", "UI/rays", {0.0f, 130.0f}, {560.0f, 560.0f});
    Picture(sheet, "Chest", "UI/chest_open", {0.0f, 120.0f}, {360.0f, 328.0f});
    Picture(sheet, "Coin", "GoldIcon/001", {-90.0f, -120.0f}, {100.0f, 100.0f});
    Text* amount = Label(sheet, "NoRewardMoney", 78, kInk, {50.0f, -120.0f}, {260.0f, 110.0f});
    amount->font = "Lato";
    video->NoRewardMoney = amount;

    // With a video: the larger reward; "no thanks" comes a second later.
    Button* watch = PictureButton(sheet, "VideoAvailableClaim", "UI/btn_orange", {0.0f, -265.0f}, {520.0f, 160.0f});
    Picture(&watch->GetNode(), "Video", "UI/video", {-150.0f, 8.0f}, {90.0f, 90.0f});
    Picture(&watch->GetNode(), "Coin", "GoldIcon/001", {-40.0f, 8.0f}, {76.0f, 76.0f});
    Text* more = Label(&watch->GetNode(), "RewardMoney", 60, Color::White(), {100.0f, 8.0f}, {220.0f, 100.0f});
    more->font = "Lato";
    video->RewardMoney = more;
    video->VideoAvailableClaim = &watch->GetNode();
    Button* decline = UiBuild::CreateButton(sheet, "VideoAvailableDecline", "", Color::Clear(), kMiddle,
                                            {0.0f, -385.0f}, {420.0f, 80.0f});
    // CreateButton brings its own text child, which is hidden here in favour of a label that
    // follows the edition's words and shrinks to fit.
    if (Node* text = decline->GetNode().FindChild("Text")) {
        text->SetActive(false);
    }
    Text* noThanks = Label(&decline->GetNode(), "Label", 40, Color::FromBytes(120, 120, 140), {0.0f, 0.0f},
                           {400.0f, 70.0f}, LanguageUISetting::quest_btn_claim);
    noThanks->wrap = false;
    video->VideoAvailableDecline = &decline->GetNode();
    // Without a video: the plain reward.
    Button* claim = PictureButton(sheet, "VideoUnAvailableUI", "UI/btn_green", {0.0f, -265.0f}, {460.0f, 160.0f});
    Label(&claim->GetNode(), "Text", 60, Color::White(), {0.0f, 8.0f}, {380.0f, 110.0f},
          LanguageUISetting::quest_btn_claim);
    video->VideoUnAvailableUI = &claim->GetNode();
    for (Node* node : {video->VideoAvailableClaim, video->VideoAvailableDecline, video->VideoUnAvailableUI}) {
        node->SetActive(false);
    }
    WinPanelCtrl* ctrl = &win;
    ctrl->Own(watch->onClick.Subscribe([ctrl] { ctrl->ClaimWithAD(); }));
    // Declining the video and claiming where none is available end in the same call, so both pay
    // by the same path.
    ctrl->Own(decline->onClick.Subscribe([ctrl] { ctrl->ClaimWithoutAD(); }));
    ctrl->Own(claim->onClick.Subscribe([ctrl] { ctrl->ClaimWithoutAD(); }));

    // Four coins fly from the chest to the coin counter.
    for (int i = 0; i < 4; ++i) {
        // The coins start as a two by two block around the chest: x is -30 or 30 by i % 2, and the
        // whole-number i / 2 gives y 200 for the first two and 240 for the others. Being made
        // after the sheet, they are drawn over it.
        Image* coin =
            Picture(holder, "HomingFlight" + std::to_string(i), "GoldIcon/001",
                    {static_cast<float>(i % 2) * 60.0f - 30.0f, kTopBar / 2 + 100.0f + (i / 2) * 40.0f}, {96, 96});
        auto* mover = coin->GetNode().AddComponent<RewardCoinFlight>();
        coin->GetNode().SetActive(false);
        // The coins have no target yet; BuildWinPanel sets it once this list is filled.
        win.HomingFlightObject.push_back(mover);
    }
    holder->SetActive(false);
    return video;
}

// Builds the card with three alternative contents: loading, success and failure. The view and its
// contents are all inactive at the end, so showing a result takes both the view and one of the
// contents.
CashRewardView* BuildCashView(Node* panelLayer) {
    Node* view = UiBuild::CreateNode(panelLayer, "CashRewardView", kMiddle, {0.0f, 0.0f}, {760.0f, 420.0f});
    auto* cash = view->AddComponent<CashRewardView>();
    Image* card = Picture(view, "Card", "UI/panel_small", {}, {760.0f, 420.0f});
    card->preserveAspect = false;
    cash->totalMoneyText = Label(view, "TotalMoney", 48, kInk, {0.0f, 130.0f}, {600.0f, 80.0f});
    Node* loading = &Label(view, "LoadingPanel", 48, kInk, {0.0f, 0.0f}, {600.0f, 80.0f})->GetNode();
    loading->GetComponent<Text>()->text = "...";
    cash->LoadingPanel = loading;
    Node* success = UiBuild::CreateNode(view, "SuccessPanel", kMiddle, {}, {700.0f, 200.0f});
    Picture(success, "Cash", "UI/windfall", {-200.0f, -20.0f}, {120.0f, 120.0f});
    cash->gainMoneyText = Label(success, "Gain", 72, Color::FromBytes(40, 150, 70), {60.0f, -20.0f}, {380.0f, 100.0f});
    cash->SuccessPanel = success;
    // The failure picture is the cash picture of the success panel, tinted grey.
    Node* fail = &Picture(view, "FailPanel", "UI/windfall", {0.0f, -20.0f}, {120.0f, 120.0f})->GetNode();
    fail->GetComponent<Image>()->color = Color::FromBytes(160, 160, 170);
    cash->FailPanel = fail;
    for (Node* node : {loading, success, fail, view}) {
        node->SetActive(false);
    }
    return cash;
}
} // namespace

// The shell, its winPanelCtrl and the game manager are used without a null check, so they must
// exist before this call; the level canvas, the blocker and the coin counter may be missing. Meant
// to run once per shell, since a second call would add the nodes and components again and lengthen
// the lists.
void BuildWinPanel(WordGame& game, CurrentGameData& data, Node* panelLayer) {
    UIPanelCtrl* shell = game.uiPanelCtrl;
    WinPanelCtrl& win = *shell->winPanelCtrl;
    win.playerData = &data;
    win.uiPanelCtrl = shell;
    win.wordGame = &game;
    win.solvedWordLayout = shell->SolvedWord;
    win.scoreSettingData = ScoreSetting::Load();
    win.strengthController = data.strengthController;
    if (game.InGameCanvas != nullptr) {
        win.upPanelCtrl = game.InGameCanvas->GetComponentInChildren<UpPanelCtrl>(true);
        win.downPanelCtrl = game.InGameCanvas->GetComponentInChildren<DownPanelCtrl>(true);
        WinModeTopBar(game.InGameCanvas);
    }
    if (game.InGameCanvas != nullptr) {
        WinPanelCtrl* ctrl = &win;
        // Hiding the level canvas does not hide the win panel, which hangs under another node, so
        // this component passes the event on.
        game.InGameCanvas->AddComponent<OnHidden>()->hidden = [ctrl] { ctrl->HideWinPanel(); };
    }
    win.ratingPanelController = shell->GetNode().AddComponent<RatingPanelController>();
    win.ratingPanelController->playerData = &data;

    // Under the end-of-level blocker and the covers, which come later in the layer.
    const Node* blocker = game.EndGameBlockPanel;
    // Read before the new nodes are made; they are appended behind the blocker and do not change
    // its index. The value -1 means there is no blocker, and the nodes then stay at the end of the
    // layer.
    const int below = blocker != nullptr ? blocker->SiblingIndex() : -1;
    Node* block = Shade(panelLayer, "WinBlockPanel");
    win.BlockPanel = block;
    Node* panel = UiBuild::CreateNode(panelLayer, "WinPanel", kMiddle, {0.0f, 0.0f}, {1080.0f, 1500.0f});
    // Half the bar's height downwards centres the panel in the area below the top bar.
    panel->Rect().anchoredPosition = {0.0f, -kTopBar / 2};
    panel->AddComponent<CanvasGroup>(); // the chapter-reward panel hides it through this
    win.WinPanel = panel;

    Image* ribbon = Picture(panel, "Ribbon", "UI/ribbon", {0.0f, 620.0f}, {760.0f, 190.0f});
    win.LevelText = Label(&ribbon->GetNode(), "LevelText", 64, Color::White(), {0.0f, 10.0f}, {520.0f, 100.0f});
    Label(panel, "Topic", 40, Color::FromBytes(255, 226, 150), {0.0f, 480.0f}, {600.0f, 60.0f},
          LanguageUISetting::win_topic);
    win.ThemeText = Label(panel, "ThemeText", 76, Color::White(), {0.0f, 410.0f}, {900.0f, 100.0f});
    win.ThemeText->wrap = false; // one line, in a smaller font where the theme is long
    Image* card = Picture(panel, "WordsCard", "UI/panel_small", {0.0f, 255.0f}, {900.0f, 190.0f});
    card->preserveAspect = false;
    win.solvedText = Label(&card->GetNode(), "solvedText", 44, kInk, {0.0f, 0.0f}, {820.0f, 150.0f});
    win.solvedText->font = "Lato";

    Node* score = UiBuild::CreateNode(panel, "ScoreObjectAni", kMiddle, {0.0f, 120.0f}, {500.0f, 90.0f});
    Picture(score, "Star", "UI/star_on", {-130.0f, 0.0f}, {84.0f, 84.0f});
    win.TotalScoreText = Label(score, "TotalScoreText", 72, Color::White(), {50.0f, 0.0f}, {300.0f, 90.0f});
    win.TotalScoreText->font = "Lato";
    win.ScoreObjectAni = score;

    BuildChapterBar(win, panel);
    win.beatenText = Label(panel, "beatenText", 44, Color::FromBytes(255, 236, 170), {0.0f, -150.0f}, {900.0f, 70.0f});
    // Needed by the fade of the controller installed on the next line.
    win.beatenText->GetNode().AddComponent<CanvasGroup>();
    win.beatenText->GetNode().AddComponent<Animator>()->SetController(FadesOnDisappear(0.4f));
    win.emotionPanelUI = BuildEmotions(panel);
    win.emotionPanelUI->sound = game.sound;
    win.emotionPanelUI->gameManager = game.gameManager;
    BuildNextButton(win, panel);

    // The Bible button the verse flies to (it opens the verse book), and the cash boxes of cash players.
    Button* bible = PictureButton(panel, "BibleButton", "UI/verse_book", {-385.0f, -560.0f}, {120.0f, 155.0f});
    bible->GetNode().AddComponent<Animator>()->SetController(AnimatorTemplates::PulseOnTrigger());
    WireBibleButton(*bible, data, *game.gameManager, false);
    win.BibleButton = &bible->GetNode();
    // Takes the score node and the Bible button as arguments, so both must have been built and
    // win.BibleButton assigned before this line.
    win.bibleBookFlight = &BuildBibleBookFlight(*game.gameManager, panel, score, win.BibleButton);
    bible->GetNode().SetActive(false);
    // Each list gets two boxes on the same spot: index 0 in full colour, index 1 in grey. Showing
    // one state means activating one index and leaving the other hidden.
    for (int i = 0; i < 2; ++i) {
        // Left of the score and under the bar's start, where neither the chest nor the words card stands.
        Image* box = Picture(panel, "CashBox" + std::to_string(i), "UI/windfall", {-330.0f, 117.0f}, {80.0f, 80.0f});
        Image* boxB = Picture(panel, "CashBoxB" + std::to_string(i), "UI/windfall", {-330.0f, -75.0f}, {70.0f, 70.0f});
        if (i == 1) {
            box->color = boxB->color = Color::FromBytes(170, 170, 180);
        }
        box->GetNode().SetActive(false);
        boxB->GetNode().SetActive(false);
        win.CashBox.push_back(&box->GetNode());
        win.CashBoxB.push_back(&boxB->GetNode());
    }
    panel->SetActive(false);

    // Built after the panel, so the reward lies over it; it also fills the coin list which the
    // loop below goes through.
    win.videoPanelUI = BuildChapterReward(win, data, panelLayer);
    win.cashRewardView = BuildCashView(panelLayer);
    // The coins land on the coin counter of the top bar.
    if (shell->MoneyObject != nullptr) {
        for (RewardCoinFlight* coin : win.HomingFlightObject) {
            coin->desNode = shell->MoneyObject;
        }
    }
    if (below >= 0) {
        // Each node takes the blocker's present place and pushes it back by one. With the blocker
        // at 3, the shade goes to 3, the panel to 4, the reward to 5 and the cash view to 6, and
        // the blocker ends at 7. The list runs from back to front, so its order must be kept.
        int index = below;
        for (Node* node : {block, panel, &win.videoPanelUI->GetNode(), &win.cashRewardView->GetNode()}) {
            node->SetSiblingIndex(index++);
        }
    }
}
