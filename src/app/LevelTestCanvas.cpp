/*
 * Builds a layer holding a corner button and a card of controls, then hands both nodes to the
 * game. A button's click calls straight into the game or the shell. The typed level takes another
 * path, through a component on the field that is given the field, the shell and the game manager.
 */
#include "app/LevelTestCanvas.h"

#include "board/InputEventCtrl.h"
#include "board/WordGame.h"
#include "features/UIPanelCtrl.h"
#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Raycast.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"

namespace {

const Color kChip = Color(0.08f, 0.10f, 0.18f, 0.55f);
const Color kCard = Color(0.08f, 0.10f, 0.18f, 0.88f);
const Color kAction = Color::FromBytes(70, 120, 220);
const Color kField = Color::FromBytes(245, 245, 250);
const Color kInk = Color::FromBytes(52, 52, 72);
// Offsets from this corner are negative to go inwards: {-56, -236} is 56 units left and 236 down.
const Vector2 kTopRight{1.0f, 1.0f};
const Vector2 kMiddle{0.5f, 0.5f};

} // namespace

// The game's `gameManager` must be set before this call, as it is read once here.
void BuildLevelTestCanvas(WordGame& game, UIPanelCtrl& shell, Node* levelCanvas) {
    // A layer of its own just under the level's panels (so any panel, the win panel or the verse book covers
    // it), under the top bar's right end, clear of the board.
    Node* layer = UiBuild::CreateFill(levelCanvas, "TestLayer");
    Canvas* canvas = layer->AddComponent<Canvas>();
    canvas->sortingOrder = 9;
    layer->AddComponent<GraphicRaycaster>();

    Button* toggle =
        UiBuild::CreateButton(layer, "TestCanvasButton", "DEV", kChip, kTopRight, {-56.0f, -236.0f}, {84.0f, 56.0f});
    if (Node* label = toggle->GetNode().Find("Text"); label != nullptr) {
        label->GetComponent<Text>()->fontSize = 26;
    }
    // The callback captures `game` by reference, so `game` itself owns the subscription; the coins
    // callback below captures `shell` and is owned there.
    game.Own(toggle->onClick.Subscribe([&game] { game.switchTestButton(); }));

    Image* panel =
        UiBuild::CreateImage(layer, "TestCanvas", kCard, kTopRight, {-230.0f, -470.0f}, {420.0f, 380.0f}, 28.0f);
    Node* card = &panel->GetNode();
    // The card's rows are 96 units high at 118, 6 and -112, leaving gaps of 16 and 22, so a taller
    // row needs new offsets.
    Button* solve =
        UiBuild::CreateButton(card, "SolveWord", "Solve word", kAction, kMiddle, {0.0f, 118.0f}, {360.0f, 96.0f});
    game.Own(solve->onClick.Subscribe([&game] { game.SolveWord(); }));
    Button* coins = UiBuild::CreateButton(card, "AddMoney", "+1000", kAction, kMiddle, {0.0f, 6.0f}, {360.0f, 96.0f});
    shell.Own(coins->onClick.Subscribe([&shell] { shell.AddMoneyTest(); }));

    Image* fieldBox =
        UiBuild::CreateImage(card, "UnlockLevelField", kField, kMiddle, {0.0f, -112.0f}, {360.0f, 96.0f}, 18.0f);
    auto* field = fieldBox->GetNode().AddComponent<InputField>();
    field->targetGraphic = fieldBox;
    // Five characters keep a typed number at 99999 or less.
    field->characterLimit = 5;
    field->textComponent = UiBuild::CreateText(&fieldBox->GetNode(), "Text", "", 40, kInk, TextAnchor::MiddleCenter,
                                               kMiddle, {}, {330.0f, 86.0f});
    Text* placeholder = UiBuild::CreateText(&fieldBox->GetNode(), "Placeholder", "Unlock level", 36,
                                            Color(kInk.r, kInk.g, kInk.b, 0.45f), TextAnchor::MiddleCenter, kMiddle, {},
                                            {330.0f, 86.0f});
    // The placeholder lies over the box and must not take the touch meant for the field.
    placeholder->raycastTarget = false;
    field->placeholder = &placeholder->GetNode();
    auto* unlock = fieldBox->GetNode().AddComponent<InputEventCtrl>();
    unlock->field = field;
    unlock->uiPanelCtrl = &shell;
    unlock->gameManager = game.gameManager;
    card->SetActive(false);

    game.testCanvas = card;
    game.testCanvasButton = &toggle->GetNode();
}
