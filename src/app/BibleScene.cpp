/*
 * Builds the verse book's node tree and wires it, leaving what happens on a tap or a page turn to
 * the components it attaches. BuildVerseBook loads the verses, hangs two pages and the buttons
 * under one canvas, and hands the book pointers to the nodes it has to show or hide. Both pages
 * run one shared animation controller, steered by its integer "Type". The map has to exist before
 * BuildVerseBook runs, because its button is looked up once by name. The win panel's flying book
 * is built separately and needs its target button first.
 */
#include "app/BibleScene.h"

#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"
#include "progression/BibleBookFlight.h"
#include "progression/BibleManager.h"
#include "progression/BibleRemindPoint.h"
#include "progression/GameManager.h"
#include "progression/VerseSetting.h"

#include <memory>

namespace {
constexpr int kBibleEdition = 4;
constexpr int kBookLayer = 30; // above the map, the level screen and their popups
// Anchors are fractions of the parent and y grows upward, so offsets from kTop are negative to go
// down the page.
const Vector2 kMiddle{0.5f, 0.5f};
const Vector2 kTop{0.5f, 1.0f};
const Color kInk = Color::FromBytes(61, 52, 40);
const Color kGilt = Color::FromBytes(176, 124, 32);
const Color kLeather = Color::FromBytes(122, 82, 56);
const Color kCream = Color::FromBytes(255, 247, 232);

// Owns the verse asset the book and VerseCreate share.
class VerseSettingHolder : public Component {
public:
    // The book and VerseCreate keep bare pointers to this member, so the holder sits on the same
    // node as both of them.
    VerseSetting setting;
    std::string_view TypeName() const override { return "VerseSettingHolder"; }
};

Image* Picture(Node* parent, const std::string& name, const std::string& sprite, Vector2 position, Vector2 size) {
    Image* image = UiBuild::CreateImage(parent, name, Color::White(), kMiddle, position, size);
    image->sprite = sprite;
    image->preserveAspect = true;
    return image;
}

Button* SpriteButton(Node* parent, const std::string& name, const std::string& sprite, Vector2 position, Vector2 size) {
    Image* image = Picture(parent, name, sprite, position, size);
    auto* button = image->GetNode().AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

// Makes an empty label whose y counts from the page's top edge: -205 puts it 205 units below. The
// text is filled in later through the view's pointers.
Text* PageLabel(Node* page, const std::string& name, int size, FontStyle style, Color color, Vector2 position,
                Vector2 box) {
    Text* text = UiBuild::CreateText(page, name, "", size, color, TextAnchor::MiddleCenter, kTop, position, box);
    text->fontStyle = style;
    return text;
}

// Turns of a page about its bound (left) edge: the page's width follows `width(t)`.
AnimationClip PageClip(const std::string& name, float seconds, Ease ease, bool away) {
    AnimationClip clip{name, seconds, false, AnimationClip::Scale, {}, {}};
    // The ease and direction are captured by value because the clip runs long after this call
    // returns. When the eased time is 0.25, a page turning away has width 0.75 and one turning
    // back has 0.25. The factor multiplies the rest scale, so a page whose normal scale isn't 1
    // still ends at its own size.
    clip.pose = [ease, away](Node& node, float t, const AnimationRest& rest) {
        const float eased = Easing::Evaluate(ease, t);
        const float width = away ? 1.0f - eased : eased;
        node.Rect().localScale = {rest.scale.x * width, rest.scale.y};
    };
    return clip;
}

// One controller is made on first use and shared by both pages. "Type" 0 means rest and 1 to 4
// pick a movement. No transition leads from one movement straight to another, so a page passes
// through Rest in between.
std::shared_ptr<const AnimatorController> PageAnimations() {
    static const auto controller = [] {
        using Mode = AnimatorController::Condition::Mode;
        auto made = std::make_shared<AnimatorController>();
        made->AddInt("Type", 0);
        AnimationClip rest{"Rest", 0.0f, false, AnimationClip::Scale, {}, {}};
        // Puts the full scale back. TurnAway and JumpAway end at width 0, and a page reused after
        // them would otherwise stay invisible.
        rest.pose = [](Node& node, float, const AnimationRest& at) { node.Rect().localScale = at.scale; };
        made->AddState("Rest", rest);
        AnimationClip away = PageClip("TurnAway", 0.45f, Ease::easeInSine, true);
        // Hooks are plain names, so the compiler won't notice if a handler is renamed without
        // changing the text here.
        away.hooks.push_back({0.0f, "NextFlip"});
        away.OnEnd("FinishFlipAnim");
        made->AddState("TurnAway", away);
        // Shorter than TurnAway and without its NextFlip hook, though both finish with
        // FinishFlipAnim.
        AnimationClip jump = PageClip("JumpAway", 0.3f, Ease::easeInSine, true);
        jump.OnEnd("FinishFlipAnim");
        made->AddState("JumpAway", jump);
        // The book opens on its page fading in (a page grows from its bound edge, which reads oddly).
        AnimationClip open = Clips::FadeIn(0.35f);
        open.name = "Open";
        open.OnEnd("FinishDisplayAnim");
        made->AddState("Open", open);
        // Runs the width from 0 up to full, the reverse of TurnAway. Both starting hooks sit at
        // time 0, with PreFlip listed first.
        AnimationClip back = PageClip("TurnBack", 0.45f, Ease::easeOutSine, false);
        back.hooks.push_back({0.0f, "PreFlip"});
        back.hooks.push_back({0.0f, "StartVerseFlipAnim"});
        back.OnEnd("FinishVerseFlipAnim");
        made->AddState("TurnBack", back);
        const std::pair<int, const char*> starts[] = {{1, "TurnAway"}, {2, "JumpAway"}, {3, "Open"}, {4, "TurnBack"}};
        for (const auto& [type, state] : starts) {
            // Type 4, for example, takes Rest to TurnBack. The way back needs Type to be 0 again,
            // so whoever starts a movement must also reset the number.
            made->AddTransition({"Rest", state, {{"Type", Mode::Equals, static_cast<float>(type)}}, false});
            made->AddTransition({state, "Rest", {{"Type", Mode::Equals, 0.0f}}, true});
        }
        return made;
    }();
    return controller;
}

VersePaperView* BuildPage(Node* content, const std::string& name, BibleManager& book) {
    const Vector2 size{860.0f, 1180.0f};
    Image* paper = UiBuild::CreateImage(content, name, Color::White(), {0.0f, 0.5f}, {}, size);
    paper->sprite = "UI/verse_paper";
    // The pivot on the left edge is what makes PageClip's scaling look like a turn: the bound edge
    // stays put while the right edge moves. A centred pivot would shrink the page from both sides.
    paper->GetNode().Rect().pivot = {0.0f, 0.5f};
    Node* page = &paper->GetNode();
    auto* view = page->AddComponent<VersePaperView>();
    view->bibleManager = &book;
    // A box 700 wide on the 860 wide page leaves 80 units at either side.
    view->chapterBookText = PageLabel(page, "Book", 70, FontStyle::Bold, kInk, {0.0f, -205.0f}, {700.0f, 100.0f});
    view->chapterNumberText = PageLabel(page, "Number", 54, FontStyle::Bold, kGilt, {0.0f, -295.0f}, {700.0f, 70.0f});
    Image* rule = UiBuild::CreateImage(page, "Rule", kGilt, kTop, {0.0f, -355.0f}, {260.0f, 6.0f}, 3.0f);
    rule->raycastTarget = false;
    // The verse fills the rest of the page, above a margin as wide as the sides'.
    Text* verse = UiBuild::CreateText(page, "Verse", "", VersePaperView::kVerseFontSize, kInk, TextAnchor::MiddleCenter,
                                      kMiddle, {0.0f, -140.0f}, {700.0f, 680.0f});
    verse->lineSpacing = 1.15f;
    view->verseText = verse;
    auto* animator = page->AddComponent<Animator>();
    animator->SetController(PageAnimations());
    view->animator = animator;
    // Pages start hidden, so an unfilled page with empty labels never shows by itself.
    page->SetActive(false);
    return view;
}

// A paging button: the active look takes taps, the inactive one below it only shows.
std::array<Node*, 2> PagingButton(Node* parent, const std::string& name, const std::string& sprite, Vector2 position,
                                  std::function<void()> onClick) {
    // Created before the active button so that it lies underneath; hiding the active one uncovers
    // it.
    Image* off = Picture(parent, name + "Off", sprite + "_off", position, {150.0f, 150.0f});
    Button* on = SpriteButton(parent, name, sprite, position, {150.0f, 150.0f});
    on->Own(on->onClick.Subscribe(std::move(onClick)));
    // Index 0 is the active look and index 1 the inactive one. The driver's "previous" and "next"
    // states read index 0, so the order matters outside this function too.
    return {&on->GetNode(), &off->GetNode()};
}
} // namespace

BibleManager* BuildVerseBook(CurrentGameData& data, GameManager& manager, Sound* sound) {
    if (manager.languageType != kBibleEdition) {
        return nullptr;
    }
    Canvas* canvas = UiBuild::CreateCanvas("BibleCanvas", kBookLayer);
    Node* root = &canvas->GetNode();
    auto* verses = root->AddComponent<VerseSettingHolder>();
    // Filled before the pointers are handed out. Both users share this one copy, so a change made
    // through one pointer is seen through the other.
    verses->setting = VerseSetting::Load();
    root->AddComponent<VerseCreate>()->VerseSettingData = &verses->setting;
    auto* book = root->AddComponent<BibleManager>();
    book->VerseSettingData = &verses->setting;
    // The player data, manager and sound stay the caller's: the book keeps plain pointers, so they
    // must outlive it.
    book->playerData = &data;
    book->gameManager = &manager;
    book->sound = sound;

    Node* panel = UiBuild::CreateFill(root, "BibleVersePanel");
    book->bibleVersePanel = panel;
    Image* dim = UiBuild::CreateFill(panel, "BlackBg")->AddComponent<Image>();
    dim->color = Color(0.0f, 0.0f, 0.0f, 0.62f);
    book->BlackBg = &dim->GetNode();

    // Centred 20 units up and 1500 high, the cover's bottom edge lies at 20 - 750 = -730, which is
    // why the jump button below uses y -735.
    Image* cover = UiBuild::CreateImage(panel, "Cover", kLeather, kMiddle, {0.0f, 20.0f}, {980.0f, 1500.0f}, 48.0f);
    Image* inner = UiBuild::CreateImage(&cover->GetNode(), "Inner", Color::FromBytes(98, 64, 42), kMiddle, {0.0f, 0.0f},
                                        {940.0f, 1460.0f}, 40.0f);
    inner->raycastTarget = false;
    // Offsets here are relative to the cover: the pages' lower edge is at 20 + 90 - 590 = -480 on
    // the panel. The paging buttons at -585, 150 high, reach up to -510 and so stay clear of it.
    Node* content = UiBuild::CreateNode(&cover->GetNode(), "VerseContent", kMiddle, {0.0f, 90.0f}, {860.0f, 1180.0f});
    book->VerseContent = content;
    // The book gets no pointer to either page here, just their parent, VerseContent. Page1 is
    // created second and therefore draws over Page0.
    BuildPage(content, "Page0", *book);
    BuildPage(content, "Page1", *book);

    Node* buttons = UiBuild::CreateFill(panel, "UIPanel");
    book->UIPanel = buttons;
    // Capturing the bare book pointer works because the buttons live under the book's own node.
    book->PreButtons = PagingButton(buttons, "PreButton", "UI/btn_page_prev", {-330.0f, -585.0f},
                                    [book] { book->OnPreButtonClick(); });
    book->NextButtons = PagingButton(buttons, "NextButton", "UI/btn_page_next", {330.0f, -585.0f},
                                     [book] { book->OnNextButtonClick(); });
    Text* pageText = UiBuild::CreateText(buttons, "PageText", "", 58, kCream, TextAnchor::MiddleCenter, kMiddle,
                                         {0.0f, -585.0f}, {420.0f, 90.0f});
    pageText->fontStyle = FontStyle::Bold;
    book->PageText = pageText;
    Button* close = SpriteButton(buttons, "CloseButton", "UI/btn_close", {445.0f, 735.0f}, {130.0f, 130.0f});
    book->Own(close->onClick.Subscribe([book] { book->Close(); }));

    // The jump to the newest verse sits on the cover's bottom edge.
    Button* jump = SpriteButton(panel, "JumpButton", "UI/btn_page_newest", {0.0f, -735.0f}, {150.0f, 150.0f});
    book->Own(jump->onClick.Subscribe([book] { book->JumpButtonClick(); }));
    // The button hangs on the panel and not on UIPanel, so hiding the paging buttons leaves it
    // alone. It needs this field of its own to be switched.
    book->JumpButton = &jump->GetNode();

    // Last child: drawn over everything and so first to catch a touch while a page turns.
    Node* blocker = UiBuild::CreateFill(panel, "BlockPanel");
    // Fully transparent, the image is there to give touches something to land on.
    blocker->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    book->BlockPanel = blocker;
    // Left active, the blocker would swallow the taps meant for the buttons beneath it.
    blocker->SetActive(false);
    panel->SetActive(false);

    // The map bar's verse book button, once the map is built.
    if (Node* mapButton = Loop::Current().Root().FindDescendant("VerseBookButton")) {
        // A scene without this node, or with one that has no Button, still gets its book; it just
        // isn't opened from the map.
        if (auto* button = mapButton->GetComponent<Button>()) {
            WireBibleButton(*button, data, manager);
        }
    }
    return book;
}

void WireBibleButton(Button& button, CurrentGameData& data, GameManager& manager, bool remindDot) {
    Node& node = button.GetNode();
    // The book is looked up at tap time, so a button can be wired before the book exists. If there
    // is none, the tap does nothing.
    button.Own(button.onClick.Subscribe([] {
        if (auto* book = Loop::Current().Root().GetComponentInChildren<BibleManager>(true)) {
            book->ShowContent();
        }
    }));
    if (!remindDot) {
        return;
    }
    Node* icon = node.FindChild("Icon");
    Image* dot = UiBuild::CreateImage(icon != nullptr ? icon : &node, "RemindDot", Color::White(), {1.0f, 1.0f},
                                      {-12.0f, -12.0f}, {48.0f, 48.0f});
    dot->sprite = "UI/dot_red";
    dot->raycastTarget = false;
    dot->GetNode().SetActive(false);
    // The component sits on the button and not on the dot, because the dot's own node starts
    // inactive.
    auto* remind = node.AddComponent<BibleRemindPoint>();
    remind->playerData = &data;
    remind->gameManager = &manager;
    remind->dot = &dot->GetNode();
}

BibleBookFlight& BuildBibleBookFlight(GameManager& manager, Node* parent, Node* startPoint, Node* bibleButton) {
    // The glow stands behind the button: a sibling just before it, on the same spot.
    Node* host = bibleButton->Parent() != nullptr ? bibleButton->Parent() : bibleButton;
    Image* glow = UiBuild::CreateImage(host, "BibleEffect", Color::White(), kMiddle, {}, {260.0f, 260.0f});
    glow->sprite = "UI/bible_glow";
    glow->raycastTarget = false;
    // Under the button's parent, the glow copies the anchors along with the position, since the
    // position is measured from them. Taking the button's sibling index puts it just behind: with
    // the button at 3, the glow becomes 3 and the button 4. The copy is made once, so moving the
    // button later leaves the glow where it was.
    if (host != bibleButton) {
        RectTransform& rect = glow->GetNode().Rect();
        const RectTransform& button = bibleButton->Rect();
        rect.anchorMin = button.anchorMin;
        rect.anchorMax = button.anchorMax;
        rect.anchoredPosition = button.anchoredPosition;
        glow->GetNode().SetSiblingIndex(bibleButton->SiblingIndex());
    }
    glow->GetNode().AddComponent<Animator>()->SetController(AnimatorTemplates::PulseOnTrigger());
    glow->GetNode().SetActive(false);
    Image* flying = UiBuild::CreateImage(parent, "BibleMove", Color::White(), kMiddle, {}, {120.0f, 120.0f});
    flying->sprite = "UI/bible_fly";
    flying->raycastTarget = false;
    auto* move = flying->GetNode().AddComponent<BibleBookFlight>();
    move->gameManager = &manager;
    move->StartPoint = startPoint;
    move->DesPoint = bibleButton;
    move->Effect = &glow->GetNode();
    // Read once, here, so the button must already have its animator when this function is called.
    move->animator = bibleButton->GetComponent<Animator>();
    flying->GetNode().SetActive(false);
    // The flight belongs to its node, which is handed back inactive; the reference is good as long
    // as that node lives.
    return *move;
}
