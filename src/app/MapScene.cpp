/*
 * Builds the level map screen as one tree of nodes and wires its controllers together.
 * BuildMapScreen makes the screen and its LevelMap, shares sound and game manager from the home
 * screen, then calls the builders for the top bar, bottom bar and chapter list in that order,
 * since the later ones read what the earlier ones stored. The template functions draw nothing by
 * themselves: they are handed over as makers that take a parent and return a fresh node. Touch
 * handling follows one pattern, in which decoration ignores touches and one image per control,
 * often a clear one, receives them.
 */
#include "app/MapScene.h"

#include "app/TableText.h"

#include "features/AchievementCtrl.h"
#include "features/DailyGiftInit.h"
#include "features/SettingInitialization.h"
#include "features/StrengthController.h"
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
#include "progression/ChapterHeader.h"
#include "progression/ClickHandler.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/HomeScreen.h"
#include "progression/LanguageUISetting.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelInit.h"
#include "progression/LevelMap.h"
#include "progression/LineInit.h"
#include "progression/MapButtonInit.h"
#include "progression/MapInit.h"
#include "services/CashInMapView.h"

#include <array>

namespace {
const Color kInk = Color::FromBytes(52, 52, 72);
const Color kSky = Color::FromBytes(214, 236, 250);
const Color kRoadEdge = Color::FromBytes(232, 196, 143);
const Color kRoad = Color::FromBytes(251, 230, 192);
const Vector2 kTop{0.5f, 1.0f};
const Vector2 kMiddle{0.5f, 0.5f};
const Vector2 kBottom{0.5f, 0.0f};

::Image* Picture(Node* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
                 Vector2 size) {
    ::Image* image = UiBuild::CreateImage(parent, name, Color::White(), anchor, position, size);
    image->sprite = sprite;
    // Decoration must not catch touches, or it would take them from the button or scroll area it
    // lies on. Callers that need a pressable picture go through UiBuild::CreateImage directly.
    image->raycastTarget = false;
    return image;
}

::Text* Label(Node* parent, const std::string& name, const std::string& text, int size, Color color, Vector2 anchor,
              Vector2 position, Vector2 box, TextAnchor alignment = TextAnchor::MiddleCenter) {
    ::Text* label = UiBuild::CreateText(parent, name, text, size, color, alignment, anchor, position, box);
    label->fontStyle = FontStyle::Bold;
    label->raycastTarget = false;
    return label;
}

// A label that takes its text from the edition's text table (empty key: none).
::Text* TableLabel(Node* parent, const std::string& name, const std::string& key, int size, Color color, Vector2 anchor,
                   Vector2 position, Vector2 box) {
    ::Text* label = Label(parent, name, "", size, color, anchor, position, box);
    if (!key.empty()) {
        // Only the key is stored here; the label stays blank until the TableText component fills
        // it in.
        label->GetNode().AddComponent<TableText>()->key = key;
    }
    return label;
}

// A pressable picture that tells ClickHandler its name when tapped.
Button* HandlerButton(Node* parent, const std::string& name, const std::string& sprite, Vector2 anchor,
                      Vector2 position, Vector2 size) {
    ::Image* image = UiBuild::CreateImage(parent, name, Color::White(), anchor, position, size);
    image->sprite = sprite;
    image->preserveAspect = true;
    auto* button = image->GetNode().AddComponent<Button>();
    auto* handler = image->GetNode().AddComponent<ClickHandler>();
    // The subscription is handed to the handler that its lambda points to, so the callback is tied
    // to the object it uses. A caller may add further subscribers to the same button, as the
    // settings button does.
    handler->Own(button->onClick.Subscribe([handler] { handler->Click(); }));
    return button;
}

// ---- Templates of the map's pieces ----

Node* LevelTemplate(Node* parent) {
    // One level button with all its looks stacked in the same square. Just ImageLocked is left
    // active, and the button starts non-interactable, so a fresh copy looks and behaves locked
    // until LevelInit's fields are used to change it.
    Node* node =
        UiBuild::CreateNode(parent, "Level", kMiddle, {}, {LevelMap::kLevelButtonSize, LevelMap::kLevelButtonSize});
    // A clear hit area: the pictures inside change with the level's state.
    auto* hit = node->AddComponent<::Image>();
    hit->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* button = node->AddComponent<Button>();
    // The button's own graphic is the clear hit area, so it is given no target to tint; a tint
    // could make the invisible square show.
    button->targetGraphic = nullptr;
    auto* init = node->AddComponent<LevelInit>();
    init->button = button;
    const Vector2 size{LevelMap::kLevelButtonSize, LevelMap::kLevelButtonSize};
    init->ImageLocked = &Picture(node, "ImageLocked", "Map/line_cp_02", kMiddle, {}, size)->GetNode();
    init->ImageNow = Picture(node, "ImageNow", "Map/line_cp_03", kMiddle, {}, size);
    init->ImageNow->GetNode().SetActive(false);
    init->ImageMask =
        &UiBuild::CreateImage(node, "ImageMask", Color(0.0f, 0.0f, 0.0f, 0.45f), kMiddle, {}, size, 75.0f)->GetNode();
    init->ImageMask->GetComponent<::Image>()->raycastTarget = false;
    init->ImageMask->SetActive(false);
    init->Image = UiBuild::CreateNode(node, "Image", kMiddle, {}, size);
    init->Image->SetActive(false);
    init->ImageCash = &Picture(node, "ImageCash", "Map/cash", kMiddle, {52.0f, 52.0f}, {64.0f, 64.0f})->GetNode();
    init->ImageCash->SetActive(false);
    init->Text = Label(node, "Text", "", 63, Color::White(), kMiddle, {0.0f, 4.0f}, {150.0f, 90.0f});
    init->Text->font = "Lato";
    init->Text->GetNode().SetActive(false);
    auto* handler = node->AddComponent<ClickHandler>();
    handler->Own(button->onClick.Subscribe([handler] { handler->Click(); }));
    // Set after the click is wired: the subscription stays in place, and enabling the button later
    // is enough to make it work.
    button->SetInteractable(false);
    return node;
}

// One stretch of path, as wide as the reference layout and one kLineHeight tall. It is anchored to
// the bottom of its parent because the map is laid out from the bottom up.
Node* LineTemplate(Node* parent) {
    ::Image* picture =
        Picture(parent, "Line", "Map/line_01", kBottom, {}, {RectLayout::kReferenceWidth, LevelMap::kLineHeight});
    picture->GetNode().AddComponent<LineInit>();
    return &picture->GetNode();
}

// A chapter's header: the path runs on behind a framed picture card with the chapter's title.
Node* ChapterTemplate(Node* parent) {
    // A chapter header carries two components that work together: ChapterHeader on the strip
    // itself, and LevelInit on the card inside it. The card therefore goes through the same fields
    // as an ordinary level button, while ChapterHeader adds the title.
    Node* header =
        UiBuild::CreateNode(parent, "Chapter", kBottom, {}, {RectLayout::kReferenceWidth, LevelMap::kHeaderHeight});
    auto* bee = header->AddComponent<ChapterHeader>();
    // Four units taller than the header and centred on it, so the road reaches 2 units past each
    // end and leaves no gap where it meets the neighbouring path pieces. The edge is 70 wide and
    // the road 54, which shows 8 units of edge on either side; the edge has to be created first to
    // lie underneath.
    const float height = LevelMap::kHeaderHeight + 4.0f;
    UiBuild::CreateImage(header, "RoadEdge", kRoadEdge, kMiddle, {}, {70.0f, height})->raycastTarget = false;
    UiBuild::CreateImage(header, "Road", kRoad, kMiddle, {}, {54.0f, height})->raycastTarget = false;
    ::Image* frame = UiBuild::CreateImage(header, "Level0", Color::White(), {0.0f, 0.5f}, {}, {640.0f, 360.0f});
    frame->raycastTarget = true;
    Node* card = &frame->GetNode();
    auto* button = card->AddComponent<Button>();
    button->targetGraphic = nullptr;
    // A chapter ahead shows its veil; its frame stays whole.
    button->disabledColor = Color::White();
    auto* init = card->AddComponent<LevelInit>();
    init->button = button;
    // The picture sits in the card's window, cut to it.
    Node* window = UiBuild::CreateNode(card, "Window", kMiddle, {0.0f, 39.0f}, {526.0f, 211.0f});
    // The picture inside is 935 tall and raised by 150, while the window is 211 tall. Measured
    // from the picture's foot, the visible strip runs from 212 to 423. Without the mask the
    // picture would spill far over the card and the path.
    window->AddComponent<RectMask2D>();
    // The lower middle of the chapter's picture, where its landscape lies.
    init->ImageNow = Picture(window, "ImageNow", "", kMiddle, {0.0f, 150.0f}, {526.0f, 935.0f});
    ::Image* veil =
        UiBuild::CreateImage(window, "ImageMask", Color::FromBytes(0, 0, 0, 120), kMiddle, {}, {526.0f, 211.0f});
    veil->raycastTarget = false;
    // The lock is a child of the veil, so switching ImageMask on or off moves both together.
    init->ImageMask = &veil->GetNode();
    Picture(init->ImageMask, "Lock", "UI/lock", kMiddle, {0.0f, -20.0f}, {90.0f, 90.0f});
    // Same place and size as the window but a child of the card, so the title and its plate are
    // drawn over the picture and the veil, and can be hidden as a group without touching either.
    init->Image = UiBuild::CreateNode(card, "Image", kMiddle, {0.0f, 39.0f}, {526.0f, 211.0f});
    UiBuild::CreateImage(init->Image, "TitlePlate", Color(1.0f, 1.0f, 1.0f, 0.82f), kTop, {0.0f, -38.0f},
                         {500.0f, 62.0f}, 31.0f)
        ->raycastTarget = false;
    bee->title = Label(init->Image, "Title", "", 40, kInk, kTop, {0.0f, -38.0f}, {480.0f, 60.0f});
    bee->chapterButton = init;
    card->AddComponent<ClickHandler>();
    return header;
}

// Shared maker for the rings and the unlock effects; they differ only in sprite and size. The node
// is called "Ring" in every case, so it can't be told apart by name.
Node* RingTemplate(Node* parent, const std::string& sprite, Vector2 size) {
    return &Picture(parent, "Ring", sprite, kMiddle, {}, size)->GetNode();
}

// ---- The bottom bar and the chapter list ----

struct BarButton {
    const char* name;
    const char* sprite;
    // A key into the text table, not the words shown.
    const char* caption;
};
// The order matters. A button's position here is its index in ctrl->buttons and ctrl->labels, the
// number passed to DisplayMapPanelButton, and the index BuildBottomBar uses for the quest reminder
// and for LevelMap's three button fields. Reordering the rows means changing those places too.
constexpr std::array<BarButton, 3> kBarButtons{{{"DailyGiftButton", "Map/icon_gift", LanguageUISetting::map_daily},
                                                {"QuestButton", "Map/icon_quest", LanguageUISetting::map_quest},
                                                {"MapButton", "Map/icon_chapters", LanguageUISetting::map_chapter}}};

// Lowered a little while a panel is open ("close" true).
std::shared_ptr<const AnimatorController> BarButtonController() {
    // Made once, on the first call, and shared by the bar buttons. It is handed out as const
    // because a change made through one button would show in the others; each button's own state
    // lives in its Animator.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddBool("close", false);
        made->AddState("Up", Clips::Still("Up"));
        AnimationClip down = Clips::SlideOut({0.0f, -14.0f}, 0.15f);
        down.name = "Down";
        made->AddState("Down", down);
        // The two transitions mirror each other on the same flag: "close" true leads from Up to
        // Down, false leads back. Without the second one a button would stay lowered after its
        // panel had closed.
        made->AddTransition({"Up", "Down", {{"close", AnimatorController::Condition::Mode::If, 0.0f}}, false});
        made->AddTransition({"Down", "Up", {{"close", AnimatorController::Condition::Mode::IfNot, 0.0f}}, false});
        return made;
    }();
    return controller;
}

// An index of 0 or more makes a panel button, with a press handler and the lowering animation. A
// negative index leaves both out, and the caller or another component must handle the press.
// labelOut may be null when the caller has no use for the label.
Node* BarItem(Node* bar, const std::string& name, const std::string& sprite, const std::string& captionKey, float x,
              LevelButtonCtrl& ctrl, int index, ::Text** labelOut) {
    // x is a fraction of the bar's width used as the anchor, so the buttons spread out with the
    // bar. With x = 0.2 the centre is at 216 on a bar 1080 wide and at 240 on one 1200 wide.
    Node* item = UiBuild::CreateNode(bar, name, {x, 0.5f}, {0.0f, 10.0f}, {200.0f, 220.0f});
    auto* hit = item->AddComponent<::Image>();
    hit->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    // The open panel's plate: a dark shape behind its icon and label (its label also turns gold).
    ::Image* mark = UiBuild::CreateImage(item, "Mark", Color::FromBytes(27, 36, 72, 115), kMiddle, {0.0f, 0.0f},
                                         {190.0f, 210.0f}, 40.0f);
    mark->raycastTarget = false;
    mark->GetNode().SetActive(false);
    Picture(item, "Icon", sprite, kTop, {0.0f, -80.0f}, {140.0f, 140.0f});
    ::Text* label = TableLabel(item, "Label", captionKey, 38, Color::White(), kBottom, {0.0f, 30.0f}, {250.0f, 56.0f});
    // Keeps a long translated caption on one line; its 250 box is already wider than the 200 item.
    label->wrap = false;
    if (labelOut != nullptr) {
        *labelOut = label;
    }
    auto* button = item->AddComponent<Button>();
    button->targetGraphic = nullptr;
    if (index >= 0) {
        // The lambda keeps a reference to ctrl and a copy of index, and ctrl itself holds the
        // subscription, so the callback is tied to the controller it calls.
        ctrl.Own(button->onClick.Subscribe([&ctrl, index] { ctrl.DisplayMapPanelButton(index); }));
        item->AddComponent<Animator>()->SetController(BarButtonController());
    }
    return item;
}

Node* CardTemplate(Node* parent) {
    ::Image* frame = UiBuild::CreateImage(parent, "MapButton", Color::FromBytes(60, 70, 110), kTop, {},
                                          {1000.0f, MapInit::kCardHeight}, 28.0f);
    Node* card = &frame->GetNode();
    // Hung from its top edge, to suit a list whose content also grows downwards from the top.
    card->Rect().pivot = {0.5f, 1.0f};
    // The picture is 1778 tall and centred, so it has to be cut to kCardHeight or it would cover
    // the neighbouring cards.
    card->AddComponent<RectMask2D>();
    auto* init = card->AddComponent<MapButtonInit>();
    init->picture = Picture(card, "Picture", "", kMiddle, {}, {1000.0f, 1778.0f});
    // A chapter ahead lies under a veil with its lock; the one being played stays bright.
    Node* veil = UiBuild::CreateFill(card, "Veil");
    // Created after the picture but before the title, progress strip and lock, so it darkens the
    // picture alone and the rest stays readable.
    auto* shade = veil->AddComponent<::Image>();
    shade->color = Color(0.08f, 0.1f, 0.2f, 0.55f);
    shade->raycastTarget = false;
    init->veil = veil;
    UiBuild::CreateImage(card, "TitleShade", Color(0.0f, 0.0f, 0.0f, 0.45f), {0.5f, 0.0f}, {0.0f, 50.0f},
                         {1000.0f, 100.0f})
        ->raycastTarget = false;
    // The chapter's progress along the card's foot: gold what is played, the bar what is still to play.
    UiBuild::CreateImage(card, "Progress", Color::FromBytes(255, 196, 61), {0.5f, 0.0f}, {0.0f, 6.0f}, {1000.0f, 12.0f})
        ->raycastTarget = false;
    ::Image* bar = UiBuild::CreateImage(card, "Bar", Color::FromBytes(40, 48, 80), {0.5f, 0.0f}, {}, {10.0f, 12.0f});
    // Starts across the full width, on top of the gold strip, so a new card shows no progress.
    // Gold appears only where this bar is later drawn back.
    RectLayout::StretchAcross(bar->GetNode().Rect());
    // With its pivot at the foot and no offset, the bar fills heights 0 to 12. The gold strip, 12
    // tall and centred at 6, fills the same band; a centred pivot here would drop the bar 6 units
    // below the card.
    bar->GetNode().Rect().pivot = {0.5f, 0.0f};
    bar->raycastTarget = false;
    init->bar = &bar->GetNode();
    init->title = Label(card, "Title", "", 56, Color::White(), {0.0f, 0.0f}, {370.0f, 50.0f}, {680.0f, 90.0f},
                        TextAnchor::MiddleLeft);
    // Which levels the chapter holds, on a plate of its own over the picture.
    ::Image* plate = UiBuild::CreateImage(card, "RangePlate", Color(0.0f, 0.0f, 0.0f, 0.45f), {0.0f, 1.0f},
                                          {180.0f, -46.0f}, {320.0f, 64.0f}, 32.0f);
    plate->raycastTarget = false;
    init->range = Label(&plate->GetNode(), "Range", "", 36, Color::White(), kMiddle, {}, {300.0f, 60.0f});
    init->range->wrap = false;
    init->percentage = Label(card, "Percentage", "", 56, Color::White(), {1.0f, 0.0f}, {-110.0f, 50.0f},
                             {200.0f, 90.0f}, TextAnchor::MiddleRight);
    // Lock, check mark and percentage share the card's lower right corner: the pictures cover 30
    // to 110 units in from the edge, the percentage box 10 to 210. All are left visible here, so
    // whoever fills the card has to choose which to show.
    init->lockImage = &Picture(card, "Lock", "UI/lock", {1.0f, 0.0f}, {-70.0f, 50.0f}, {80.0f, 80.0f})->GetNode();
    init->doneImage = &Picture(card, "Done", "UI/check", {1.0f, 0.0f}, {-70.0f, 50.0f}, {80.0f, 80.0f})->GetNode();
    auto* button = card->AddComponent<Button>();
    init->button = button;
    button->targetGraphic = nullptr;
    init->Own(button->onClick.Subscribe([init] { init->click(); }));
    return card;
}

// Needs levelMap.gameManager to be set and the bottom bar to exist, since both are stored in the
// list. The panel is a child of the screen, not of the bar, so hiding the bar does not hide an
// open list.
MapInit* BuildChapterList(Node* screen, LevelMap& levelMap, LevelButtonCtrl& bar, CurrentGameData& data) {
    // Between the top bar and the bottom bar, over the map.
    Node* panel = UiBuild::CreateFill(screen, "ChapterList");
    // The panel starts at 250, and the viewport inside is inset by 10, so the cards begin at 260,
    // just where the bottom bar ends. At the top the panel stops at 200, the height of the top
    // bar, and the cards 10 below it.
    RectLayout::SetOffsetMin(panel->Rect(), {0.0f, 250.0f});
    RectLayout::SetOffsetMax(panel->Rect(), {0.0f, -200.0f});
    auto* sheet = panel->AddComponent<::Image>();
    sheet->color = Color::FromBytes(30, 38, 70, 235);
    auto* list = panel->AddComponent<MapInit>();
    list->levelMap = &levelMap;
    list->levelButtonCtrl = &bar;
    list->playerData = &data;
    list->gameManager = levelMap.gameManager;
    list->mapPre = CardTemplate;
    Node* view = UiBuild::CreateFill(panel, "Viewport", 0.0f);
    RectLayout::SetOffsetMin(view->Rect(), {0.0f, 10.0f});
    RectLayout::SetOffsetMax(view->Rect(), {0.0f, -10.0f});
    // A clear surface for the scroll view: a drag that starts in a gap between cards would
    // otherwise land on the sheet behind, which is outside the ScrollRect.
    view->AddComponent<::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    view->AddComponent<RectMask2D>();
    Node* content = UiBuild::CreateNode(view, "Content", kTop, {}, {1000.0f, 100.0f});
    // The pivot at the top keeps the first card in place when the content's height changes; the
    // 100 given above is just a starting height.
    content->Rect().pivot = {0.5f, 1.0f};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = MapInit::kCardSpacing;
    layout->padding.top = MapInit::kCardSpacing;
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    list->mapsImage = content;
    list->mapScroll = scroll;
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(AnimatorTemplates::SlidingPanel("MapListClosed"));
    // The name must match the one given to SlidingPanel. This operation switches the panel off
    // once closing is done, rather than at the start, which would cut the slide short.
    list->DefineOperation("MapListClosed", [panel] { panel->SetActive(false); });
    panel->SetActive(false);
    return list;
}

// Reads sound and gameManager from levelMap and calls getLanguageType at once, so both must be
// set, and gameManager must not be null, before this runs. LevelMap and the controller end up
// pointing at each other.
LevelButtonCtrl* BuildBottomBar(Node* screen, LevelMap& levelMap, CurrentGameData& data) {
    ::Image* bar =
        UiBuild::CreateImage(screen, "LevelButtons", Color::White(), kBottom, {0.0f, 130.0f}, {1080.0f, 260.0f});
    bar->sprite = "UI/bottom_bar";
    RectLayout::StretchAcross(bar->GetNode().Rect()); // edge to edge on any screen; its buttons spread evenly
    auto* ctrl = bar->GetNode().AddComponent<LevelButtonCtrl>();
    ctrl->sound = levelMap.sound;
    ctrl->gameManager = levelMap.gameManager;
    ctrl->levelMap = &levelMap;
    // Chooses the spacing and whether a fourth button is made. Outside this edition places[3] is
    // never read, so its 0.0 is only filler.
    const bool bible = levelMap.gameManager->getLanguageType() == 4;
    // Four places in the Bible edition (the verse book last), three elsewhere.
    const std::array<float, 4> places =
        bible ? std::array<float, 4>{0.14f, 0.38f, 0.62f, 0.86f} : std::array<float, 4>{0.2f, 0.5f, 0.8f, 0.0f};
    for (std::size_t i = 0; i < kBarButtons.size(); ++i) {
        ctrl->buttons[i] = BarItem(&bar->GetNode(), kBarButtons[i].name, kBarButtons[i].sprite, kBarButtons[i].caption,
                                   places[i], *ctrl, static_cast<int>(i), &ctrl->labels[i]);
    }
    ::Image* dot = UiBuild::CreateImage(ctrl->buttons[1], "Reminder", Color::FromBytes(235, 70, 70), kTop,
                                        {56.0f, -28.0f}, {40.0f, 40.0f}, 20.0f);
    dot->raycastTarget = false;
    dot->GetNode().SetActive(false);
    ctrl->QuestReminder = &dot->GetNode();
    if (bible) {
        // The verse book: a plain button, opened by the Bible verses' manager.
        ::Text* caption = nullptr;
        // Index -1 keeps this button out of the numbered panels: no call to DisplayMapPanelButton
        // and no Animator. It is reached through ctrl->BibleButton and stays hidden until
        // something shows it.
        Node* book = BarItem(&bar->GetNode(), "VerseBookButton", "Map/icon_verse", "", places[3], *ctrl, -1, &caption);
        caption->text = "Verses";
        ctrl->BibleButton = book;
        book->SetActive(false);
    }
    levelMap.DailyGiftButton = ctrl->buttons[0];
    levelMap.QuestButton = ctrl->buttons[1];
    levelMap.MapButton = ctrl->buttons[2];
    levelMap.levelButtonCtrl = ctrl;
    (void)data;
    return ctrl;
}

void BuildTopBar(Node* screen, LevelMap& levelMap) {
    ::Image* top = UiBuild::CreateImage(screen, "TopBar", Color::White(), kTop, {0.0f, -100.0f}, {1080.0f, 200.0f});
    top->sprite = "UI/top_bar";
    // The bar takes touches itself, so a tap or drag on it does not reach the map scrolling
    // underneath.
    top->raycastTarget = true;
    RectLayout::StretchAcross(top->GetNode().Rect()); // edge to edge on any screen; coins keep to the right end
    // Back | chapter title | coins | settings.
    levelMap.ChapterNumber =
        Label(&top->GetNode(), "ChapterNumber", "", 50, Color::White(), kMiddle, {-135.0f, 0.0f}, {460.0f, 110.0f});
    ::Image* coins =
        UiBuild::CreateImage(&top->GetNode(), "Coins", Color::White(), {1.0f, 0.5f}, {-300.0f, 0.0f}, {230.0f, 80.0f});
    coins->sprite = "UI/coin_counter";
    coins->raycastTarget = false;
    levelMap.moneyText =
        Label(&coins->GetNode(), "MoneyText", "0", 42, Color::White(), kMiddle, {22.0f, 0.0f}, {160.0f, 70.0f});
}
} // namespace

// homeScreen.sound and homeScreen.gameManager must be set before the call. The address of data is
// stored in several components, so it must outlive the screen. Nodes created later lie over
// earlier ones, which makes the order of the calls below part of the layout. The returned node is
// the screen, not its canvas; showing and hiding act on that node.
Node* BuildMapScreen(CurrentGameData& data, HomeScreen& homeScreen) {
    Canvas* canvas = UiBuild::CreateCanvas("MapCanvas", 5);
    Node* screen = UiBuild::CreateFill(&canvas->GetNode(), "LevelMap");
    screen->AddComponent<::Image>()->color = kSky;
    auto* levelMap = screen->AddComponent<LevelMap>();
    levelMap->LevelMapParent = screen;
    levelMap->playerData = &data;
    levelMap->sound = homeScreen.sound;
    levelMap->gameManager = homeScreen.gameManager;
    homeScreen.levelMap = levelMap;

    // The scrolling map, its two backgrounds (added when the map is built) and their darkening.
    Node* view = UiBuild::CreateFill(screen, "MapView");
    view->AddComponent<::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    ::Image* darkening =
        UiBuild::CreateImage(view, "BackgroundMask", Color(0.0f, 0.0f, 0.0f, 0.0f), kMiddle, {}, {10.0f, 10.0f});
    // Replaces the 10 by 10 size given at creation, so the darkening follows the view on any
    // screen shape.
    RectLayout::Stretch(darkening->GetNode().Rect());
    darkening->raycastTarget = false;
    levelMap->BackgroundMask = darkening;
    // Anchored at the bottom, where the path begins; one kLineHeight is only the height it starts
    // with.
    Node* map = UiBuild::CreateNode(view, "Map", kBottom, {}, {RectLayout::kReferenceWidth, LevelMap::kLineHeight});
    levelMap->map = map;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = map;
    scroll->horizontal = false;
    scroll->decelerationRate = 0.135f;
    levelMap->scrollRect = scroll;
    // The chapters still to come, above the last one.
    levelMap->LastImage = Picture(map, "LastImage", "Map/chapter_01", kBottom, {}, {640.0f, 360.0f});
    Picture(&levelMap->LastImage->GetNode(), "Lock", "UI/lock", kMiddle, {0.0f, 40.0f}, {110.0f, 110.0f});

    // From here the makers are stored, not called. They capture nothing, so they stay valid after
    // this function returns.
    levelMap->backgroundPre = [](Node* parent) { return Node::Create("Background", parent); };
    levelMap->linePre = LineTemplate;
    levelMap->chapterPre = ChapterTemplate;
    levelMap->levelPre = LevelTemplate;
    levelMap->BtnAroundPre = [](Node* parent) { return RingTemplate(parent, "Map/ring_current", {200.0f, 200.0f}); };
    levelMap->chapterAroundPre = [](Node* parent) {
        return RingTemplate(parent, "Map/ring_chapter", {680.0f, LevelMap::kChapterRingHeight});
    };
    levelMap->unlockEffectPre1 = [](Node* parent) { return RingTemplate(parent, "Piggy/shine", {700.0f, 700.0f}); };
    levelMap->unlockEffectPre2 = [](Node* parent) { return RingTemplate(parent, "Board/glow", {240.0f, 240.0f}); };

    BuildTopBar(screen, *levelMap);
    levelMap->Back =
        &HandlerButton(screen, "Back", "UI/btn_back", {0.0f, 1.0f}, {90.0f, -100.0f}, {130.0f, 130.0f})->GetNode();
    levelMap->Back->GetComponent<ClickHandler>()->sound = levelMap->sound;
    Button* settings =
        HandlerButton(screen, "Setting", "UI/btn_settings", {1.0f, 1.0f}, {-90.0f, -100.0f}, {130.0f, 130.0f});
    // A second subscriber beside the ClickHandler one. The settings panel is searched for at each
    // tap, hidden ones included, so it may be built after this screen; if there is none, the tap
    // does nothing here.
    settings->Own(settings->onClick.Subscribe([] {
        if (auto* panel = Loop::Current().Root().GetComponentInChildren<SettingInitialization>(true)) {
            panel->showSetting(0);
        }
    }));
    levelMap->Setting = &settings->GetNode();
    // Centred at 360 and 150 tall, it covers 285 to 435 and so clears the bottom bar, which ends
    // at 260.
    levelMap->BackToNow =
        &HandlerButton(screen, "BackToNow", "Map/btn_now", {1.0f, 0.0f}, {-100.0f, 360.0f}, {150.0f, 150.0f})
             ->GetNode();
    levelMap->BackToNow->SetActive(false);

    LevelButtonCtrl* bar = BuildBottomBar(screen, *levelMap, data);
    homeScreen.levelButtonCtrl = bar;
    // The list needs the finished bar and the bar needs the list, so the bar is built first and
    // receives its list afterwards.
    bar->mapInit = BuildChapterList(screen, *levelMap, *bar, data);
    bar->GetNode().SetActive(false);

    // The first chapter unlock: its banner, and a blocker over the whole screen.
    Node* unlock = UiBuild::CreateNode(screen, "UnlockAniObject", kMiddle, {0.0f, 520.0f}, {900.0f, 150.0f});
    UiBuild::CreateImage(unlock, "Plate", Color::FromBytes(255, 183, 77), kMiddle, {}, {900.0f, 140.0f}, 70.0f)
        ->raycastTarget = false;
    TableLabel(unlock, "Text", LanguageUISetting::map_newchapter, 54, Color::White(), kMiddle, {}, {860.0f, 120.0f});
    unlock->SetActive(false);
    levelMap->UnlockAniObject = unlock;
    Node* blocker = UiBuild::CreateFill(screen, "Mask");
    // Fully clear, so the banner still shows through, yet it catches touches. It is created after
    // the map, bars and buttons so that it lies over them; moved earlier, it would leave the later
    // ones pressable during the unlock.
    blocker->AddComponent<::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    blocker->SetActive(false);
    levelMap->mask = blocker;

    auto* energy = screen->AddComponent<StrengthController>();
    // Home screen, game data and map all share this one component, so they see the same energy
    // state.
    homeScreen.strengthController = energy;
    data.strengthController = energy;
    levelMap->strengthController = energy;
    levelMap->cashInMapView = screen->AddComponent<CashInMapView>();
    // Unlike the settings panel, this is looked up once, now, so the gift panel has to be in the
    // tree already. If it is absent, both fields keep the value they had.
    if (auto* gift = Loop::Current().Root().GetComponentInChildren<DailyGiftInit>(true)) {
        levelMap->dailyGiftInit = gift;
        bar->dailyGiftInit = gift;
    }
    // Also a single lookup, hidden objects included; the quest panel must be built before this
    // screen for the bar to find it.
    bar->achievementCtrl = Loop::Current().Root().GetComponentInChildren<AchievementCtrl>(true);
    screen->SetActive(false);
    return screen;
}
