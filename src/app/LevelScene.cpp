/*
 * Builds the level screen as a tree of nodes and wires its components to one another through plain
 * pointers. Two canvases are made: one of order 0 for the board and one of order 10 for the
 * panels, the end-of-game blocker and the cover. WordGame is the hub: the parts are stored in its
 * fields as they are made, and BuildLevelShell then reads currentWordObject, comboCtrl,
 * newGuideCtrl and propHintUI from it, so those must be filled first. The board's canvas is left
 * inactive, and the finished WordGame is returned to the caller.
 */
#include "app/LevelScene.h"

#include "app/LevelShell.h"
#include "app/LevelTestCanvas.h"
#include "app/ShellWidgets.h"
#include "app/WinPanelScene.h"
#include "board/ComboCtrl.h"
#include "board/GridBuilder.h"
#include "board/InputController.h"
#include "board/PropHintUI.h"
#include "board/SaveCurrentLevelData.h"
#include "board/Thumb.h"
#include "board/WordBubbleShake.h"
#include "board/WordGame.h"
#include "board/WordMapBuilder.h"
#include "features/HomingFlight.h"
#include "features/NewGuideCtrl.h"
#include "features/OneTimeOfferPanel.h"
#include "features/PiggyBankCtrl.h"
#include "features/ShopInitialization.h"
#include "features/UIPanelCtrl.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Raycast.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"
#include "store/AdmobInGameScene.h"

namespace {
using ShellWidgets::Picture;

// Shared by the backdrop and the CloudProcess cover, so a cover at full alpha has the same colour
// as the bare screen.
constexpr Color kBackdrop = Color::FromBytes(250, 236, 214);
constexpr Color kBubbleText = Color::FromBytes(74, 52, 38);

// A full-size image that draws nothing but can still be hit: unlike the backdrop, it keeps
// raycastTarget as it comes. It starts inactive, so it stops no touch until someone activates the
// node.
Node* Blocker(Node* parent, const std::string& name) {
    Node* node = UiBuild::CreateFill(parent, name);
    auto* image = node->AddComponent<Image>();
    image->color = Color::Clear();
    node->SetActive(false);
    return node;
}

// The Animator has to sit on the caption's own node, because BuildComboAndBorder looks for it
// there and swaps the pulse set here for the ComboPop clip.
Node* ComboCaption(Node* parent, const std::string& text, Color color) {
    Text* label = UiBuild::CreateText(parent, "Combo", text, 96, color, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0},
                                      {900, 140});
    label->fontStyle = FontStyle::Bold;
    label->wrap = false;
    Node* node = &label->GetNode();
    auto* animator = node->AddComponent<Animator>();
    animator->SetController(AnimatorTemplates::PulseOnTrigger());
    node->SetActive(false);
    return node;
}
// The swipe lesson's line, on a plate over the bottom bar (nothing else stands there on level 1's first
// word; the plate also keeps the hint buttons from changing the board under the lesson).
void BuildSwipeLesson(NewGuideCtrl& tutorial, Node* gamePanel) {
    // This runs after BuildLevelShell, which puts the bottom bar at index 0 of the same parent, so
    // the plate is drawn over the bar.
    Image* plate = UiBuild::CreateImage(gamePanel, "RemindPanelSwipe", Color::FromBytes(38, 52, 94), {0.5f, 0.0f},
                                        {0, 145}, {1020, 250}, 40.0f);
    RectLayout::StretchAcross(plate->GetNode().Rect(), 30.0f);
    Text* line = UiBuild::CreateText(&plate->GetNode(), "RemindPanelSwipeText", "", 52, Color::White(),
                                     TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectLayout::Stretch(line->GetNode().Rect());
    // With stretched anchors, sizeDelta is the difference from the parent's size, so the line
    // keeps 40 units free at either side and 10 above and below. On a plate of 1020 by 250 the
    // text gets 940 by 230.
    line->GetNode().Rect().sizeDelta = {-80.0f, -20.0f};
    line->fontStyle = FontStyle::Bold;
    plate->GetNode().SetActive(false);
    tutorial.RemindPanelSwipe = &plate->GetNode();
    tutorial.RemindPanelSwipeText = line;
}
} // namespace

// Order matters throughout: later siblings are drawn over earlier ones, and a part looked up by
// name must exist by then. The addresses of playerData and gameManager are kept in many
// components, so both must outlive the screen.
WordGame& BuildLevelScreen(Loop& loop, CurrentGameData& playerData, GameManager& gameManager, Sound* sound,
                           CommonCode::AdsManager* adsManager) {
    (void)loop;
    // Layers: the board (its own hit testing) and the panels above it.
    Canvas* inGame = UiBuild::CreateCanvas("InGameCanvas", 0);
    Node* canvasNode = &inGame->GetNode();
    canvasNode->AddComponent<GraphicRaycaster>();
    auto* backdropImage = UiBuild::CreateFill(canvasNode, "Backdrop")->AddComponent<Image>();
    backdropImage->color = kBackdrop;
    // The backdrop fills the canvas, so as a raycast target it would turn up as a hit under
    // touches anywhere on the board.
    backdropImage->raycastTarget = false;
    Canvas* panels = UiBuild::CreateCanvas("PanelCanvas", 10);
    auto* panelRaycaster = panels->GetNode().AddComponent<GraphicRaycaster>();

    Node* gamePanel = UiBuild::CreateFill(canvasNode, "GamePanel");
    Node* scoreUI = UiBuild::CreateNode(gamePanel, "ScoreUI", {0.5f, 0.5f}, {0, 650}, {1000, 160});
    // UIPanelCtrl receives this label as its themeText further down. BuildLevelShell then hides
    // the node but leaves it in place, so the pointer stays usable.
    Text* themeText = UiBuild::CreateText(gamePanel, "ThemeText", "", 64, kBubbleText, TextAnchor::MiddleCenter,
                                          {0.5f, 1.0f}, {0, -150}, {1000, 100});
    themeText->fontStyle = FontStyle::Bold;
    themeText->wrap = false;
    // Centred at 313 with a height of 64, the floor spans 281 to 345 units from the bottom edge,
    // just above the 260 units of the bottom bar. The stretch makes it follow the screen's width
    // instead of the fixed 1080.
    RectLayout::StretchAcross(
        Picture(gamePanel, "Floor", "Board/floor", {0.5f, 0.0f}, {0, 313}, {1080, 64})->GetNode().Rect());

    // The tutorial layers, the flying objects, the thumb and the coin are created with this panel
    // as their parent, so they share its coordinates and can be ordered against one another as
    // siblings.
    Node* letterPanel = UiBuild::CreateFill(gamePanel, "LetterPanel");
    auto* grid = gamePanel->AddComponent<GridBuilder>();
    grid->LetterPanel = letterPanel;
    grid->gameManager = &gameManager;
    grid->ScoreUI = scoreUI;
    grid->playerData = &playerData;
    auto* builder = gamePanel->AddComponent<WordMapBuilder>();
    builder->gridBuilder = grid;

    auto* game = gamePanel->AddComponent<WordGame>();
    game->sound = sound;
    game->gameManager = &gameManager;
    game->adsManager = adsManager;
    game->grid = grid;
    game->playerData = &playerData;
    // The saved data may be null, and then the game's own pointer to it is null too. It is reached
    // through playerData and exists before this screen does, so its links are set to the new grid
    // and, further down, to the new session.
    if (playerData.saveCurrentLevelData != nullptr) {
        playerData.saveCurrentLevelData->gridBuilder = grid;
    }
    game->saveCurrentLevelData = playerData.saveCurrentLevelData;
    if (playerData.saveCurrentLevelData != nullptr) {
        playerData.saveCurrentLevelData->levelSession = &game->session;
    }
    game->InGameCanvas = canvasNode;
    // Grid and game refer to each other. The grid was made first, so its links back can be set
    // only now. The session is shared by address, so whoever holds it sees the game's own state
    // and must not use it once the game is gone.
    grid->wordGame = game;
    grid->levelSession = &game->session;

    // Tutorial dimmer and hand live among the tiles, so the word shown can be brought in front of the dimmer.
    Node* guidePanel = UiBuild::CreateFill(letterPanel, "NewGuidPanel");
    auto* dim = guidePanel->AddComponent<Image>();
    dim->color = Color(0, 0, 0, 0.45f);
    // The dimmer only darkens. Touches go past it to the tiles, which must stay playable during
    // the lesson.
    dim->raycastTarget = false;
    guidePanel->SetActive(false);
    Node* handPanel = UiBuild::CreateFill(letterPanel, "NewHandPanel");
    // The track is a point of zero size, and the picture hangs from it at offset zero. With the
    // pivot set below, the fingertip lies 25.5 units from the picture's left edge and 180 from its
    // bottom, so placing the track places the fingertip.
    Node* handTrack = UiBuild::CreateNode(handPanel, "Hand", {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* hand = Picture(handTrack, "Picture", "Board/hand", {0.5f, 0.5f}, {0, 0}, {170, 200});
    // The pivot is the fingertip of the glove drawn in Board/hand (tools/art/icons.py, hand).
    hand->GetNode().Rect().pivot = {0.15f, 0.9f};
    handPanel->SetActive(false);
    grid->NewGuidPanel = guidePanel;
    grid->NewHandPanel = handPanel;
    grid->HandTran = handTrack;
    grid->HandPicture = &hand->GetNode();

    // Created after the dimmer and the hand, so by sibling order things in flight are drawn over
    // both.
    Node* flights = UiBuild::CreateFill(letterPanel, "MovingObject");
    flights->AddComponent<HomingFlight>();
    game->MovingObject = flights;
    game->thumb = Thumb::Create(letterPanel, game);

    // The word bubble above the board grows with the word; it shakes (and reddens) while "Type" is 1.
    Image* bubble = UiBuild::CreateImage(gamePanel, "CurrentWord", Color::White(), {0.5f, 0.5f},
                                         {0, LevelLayout::kBubbleY}, {220, 132}, 66);
    // The bubble is for display and must not take touches from what lies beneath it.
    bubble->raycastTarget = false;
    Text* bubbleText = UiBuild::CreateText(&bubble->GetNode(), "Text", "", 80, kBubbleText, TextAnchor::MiddleCenter,
                                           {0.5f, 0.5f}, {0, 0}, {200, 120});
    // From here on the text takes its size from the bubble, so it keeps filling it as the bubble
    // grows with the word. The 200 by 120 above is just a starting size.
    RectLayout::Stretch(bubbleText->GetNode().Rect());
    bubbleText->font = "Lato";
    bubbleText->fontStyle = FontStyle::Bold;
    bubbleText->wrap = false;
    auto* bubbleAnimator = bubble->GetNode().AddComponent<Animator>();
    bubbleAnimator->SetController(AnimatorTemplates::ShakeWhile("Type"));
    auto* shaker = bubble->GetNode().AddComponent<WordBubbleShake>();
    shaker->bubble = &bubble->GetNode();
    shaker->bubbleImage = bubble;
    shaker->animator = bubbleAnimator;
    bubble->GetNode().SetActive(false);
    game->currentWordObject = &bubble->GetNode();
    game->currentWordText = bubbleText;
    game->wordBubbleShake = shaker;

    // Combo captions, from two words in a row to seven and more.
    Node* combo = UiBuild::CreateNode(gamePanel, "Combo", {0.5f, 0.5f}, {0, 820}, {900, 140});
    // The height of 820 given above is a starting value. BuildComboAndBorder later moves this node
    // to the word bubble's height and makes it the last sibling.
    auto* comboCtrl = combo->AddComponent<ComboCtrl>();
    comboCtrl->sound = sound;
    const Color comboColors[] = {Color::FromBytes(255, 170, 40), Color::FromBytes(255, 140, 30),
                                 Color::FromBytes(250, 110, 40), Color::FromBytes(240, 80, 60),
                                 Color::FromBytes(220, 60, 110), Color::FromBytes(180, 60, 200)};
    const char* comboTexts[] = {"Good!", "Wonderful!", "Amazing!", "Awesome!", "Excellent!", "Incredible!"};
    // The index joins text, colour and place in comboChildren: 0 is "Good!" for two words in a
    // row, 5 is "Incredible!" for seven and more. A further caption needs an entry in both arrays
    // and a higher bound here.
    for (int i = 0; i < 6; ++i) {
        comboCtrl->comboChildren.push_back(ComboCaption(combo, comboTexts[i], comboColors[i]));
    }
    game->comboCtrl = comboCtrl;

    // The bonus-word button (letters of a bonus word fly to it) and the golden letters' coin.
    Image* bonusButton = UiBuild::CreateImage(gamePanel, "ExtraWordsCount_Button", Color::FromBytes(120, 180, 90),
                                              {0.0f, 0.0f}, {110, 150}, {150, 150}, 75);
    // This is a landing place for letters, not a button that takes taps. BuildBottomBar later
    // gives it its picture, size and position and adds a badge that can be tapped.
    bonusButton->raycastTarget = false;
    Text* bonusLabel = UiBuild::CreateText(&bonusButton->GetNode(), "Text", "BONUS", 34, Color::White(),
                                           TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {150, 60});
    bonusLabel->fontStyle = FontStyle::Bold;
    bonusLabel->wrap = false;
    game->ExtraWordsCount_Button = &bonusButton->GetNode();
    Image* coin = Picture(letterPanel, "MovingMoney", "Board/gold_coin", {0.5f, 0.5f}, {0, 0}, {64, 64});
    // The destination is held as a node, not as a position, so it still names the right target
    // after BuildBottomBar has moved the button.
    coin->GetNode().AddComponent<PiggyCoinFlight>()->des = &bonusButton->GetNode();
    coin->GetNode().SetActive(false);
    game->MovingMoney = &coin->GetNode();

    // Blockers and covers.
    Node* block = Blocker(canvasNode, "BlockPanel");
    // Grid and game share one blocker, so when either of them turns it off it is off for the other
    // as well.
    grid->BlockPanel = block;
    game->BlockPanel = block;
    // It lies on the panel canvas and so above the whole board canvas, while BlockPanel lies on
    // the board's canvas, beneath the panels.
    game->EndGameBlockPanel = Blocker(&panels->GetNode(), "EndGameBlockPanel");
    Node* cover = UiBuild::CreateFill(&panels->GetNode(), "CloudProcess");
    auto* coverImage = cover->AddComponent<Image>();
    coverImage->color = kBackdrop;
    // The group's alpha lets the cover fade as a whole while its image keeps an opaque colour.
    auto* coverFade = cover->AddComponent<CanvasGroup>();
    coverFade->alpha = 0.0f;
    cover->SetActive(false);
    game->CloudProcess = cover;

    // Later parts of the screen: the interface shell, the tutorial, the piggy bank, the clue display.
    Node* shell = Node::Create("LevelShell", &panels->GetNode());
    // BuildLevelShell fetches this component from the shell node and uses it at once, so it must
    // be added before that call.
    game->uiPanelCtrl = shell->AddComponent<UIPanelCtrl>();
    game->uiPanelCtrl->sound = sound;
    game->uiPanelCtrl->gameManager = &gameManager;
    game->uiPanelCtrl->themeText = themeText;
    game->newGuideCtrl = shell->AddComponent<NewGuideCtrl>();
    game->newGuideCtrl->newGuideUI = shell->AddComponent<NewGuideUI>();
    game->piggyBankCtrl = shell->AddComponent<PiggyBankCtrl>();
    game->propHintUI = shell->AddComponent<PropHintUI>();
    game->propHintUI->sound = sound;
    game->propHintUI->gameManager = &gameManager;
    // The parts are given by position, and the four values are all Node pointers, so two of them
    // swapped would still compile.
    BuildLevelShell(*game, playerData, {canvasNode, gamePanel, &panels->GetNode(), shell});
    BuildLevelTestCanvas(*game, *game->uiPanelCtrl, canvasNode);
    BuildSwipeLesson(*game->newGuideCtrl, gamePanel);

    // The way back to the map, on the top bar between the settings button and the level caption.
    Node* topBar = canvasNode->Find("UpPanel");
    // UpPanel is made inside BuildLevelShell, so the lookup has to come after it; if the name is
    // not found, the button goes on the canvas itself. On a bar 1080 wide it spans 170 to 280,
    // between the settings button, which ends at 160, and the caption, which begins at 290.
    Image* back = UiBuild::CreateImage(topBar != nullptr ? topBar : canvasNode, "BackToMap", Color::White(),
                                       {0.0f, 0.5f}, {225, 0}, {110, 110});
    back->sprite = "UI/btn_back";
    back->preserveAspect = true;
    game->BackToMapButton = back->GetNode().AddComponent<Button>();
    // The game owns the subscription, which ties it to the object the handler points at.
    game->Own(game->BackToMapButton->onClick.Subscribe([game] { game->LeaveGame(); }));
    BuildWinPanel(*game, playerData, &panels->GetNode());

    // The level's ads, the shop's pending offers and the in-level offer panel.
    Node* store = Node::Create("LevelStore", &panels->GetNode());
    game->admobInGameScene = store->AddComponent<AdmobInGameScene>();
    game->shopInitialization = store->AddComponent<ShopInitialization>();
    game->shopInitialization->playerData = &playerData;
    game->shopInitialization->sound = sound;
    Node* offer = UiBuild::CreateFill(&panels->GetNode(), "OneTimeOfferPanel");
    offer->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    game->oneTimeOfferPanel = offer->AddComponent<OneTimeOfferPanel>();
    game->oneTimeOfferPanel->playerData = &playerData;
    game->oneTimeOfferPanel->sound = sound;
    offer->SetActive(false);
    game->OneTimeOfferPanelObject = offer;

    // Added last because it needs the finished thumb and both raycasters: the board's and, as
    // raycasterOther, the one of the panel canvas above it.
    auto* input = gamePanel->AddComponent<InputController>();
    input->game = game;
    input->thumb = game->thumb;
    input->raycaster = canvasNode->GetComponent<GraphicRaycaster>();
    input->raycasterOther = panelRaycaster;
    // Shown when a level starts.
    canvasNode->SetActive(false);
    return *game;
}
