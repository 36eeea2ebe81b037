/*
 * Builds one self-contained interface scene in code and wires it to a controller component on the
 * main canvas. BuildDemoScene creates the widgets from top to bottom, stores pointers to the ones
 * that change in the controller's fields, and subscribes small lambdas that call the controller's
 * methods. Those methods then alter the counter text, the bar's fill, the animators and the sound.
 * Closing the info panel takes two steps: the controller sets an animation bool, and the panel is
 * switched off only when the named operation "HideInfo" runs. The controller's pointers must
 * therefore be set before it starts or a button is pressed.
 */
#include "app/DemoScene.h"

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Graphic.h"
#include "platform/LayoutGroup.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"

#include <string>
#include <vector>

namespace {
const Color kBackground = Color::FromBytes(250, 244, 234);
const Color kCard = Color::FromBytes(255, 255, 255);
const Color kInk = Color::FromBytes(52, 52, 72);
const Color kAccent = Color::FromBytes(255, 138, 61);
const Color kTeal = Color::FromBytes(58, 166, 156);
const Color kGold = Color::FromBytes(246, 190, 50);
// Anchor at the middle of the parent's top edge, so a position measured from it needs a negative y
// to lie inside the parent.
const Vector2 kTop{0.5f, 1.0f};

// The demo's behaviour: counts taps, flies the coin, opens and closes the info panel.
class DemoController : public Component {
public:
    // These pointers are borrowed from the scene's nodes and filled in by BuildDemoScene. The
    // methods use them without a null check, so a new field must be assigned there as well.
    Text* counter = nullptr;
    Node* coin = nullptr;
    Node* infoPanel = nullptr;
    Animator* buttonAnimator = nullptr;
    AudioSource* clickSound = nullptr;
    Image* progress = nullptr;
    int taps = 0;

    void Start() override {
        FlyCoin();
        // An opening flourish unrelated to the tap count: the bar runs from empty to 0.7. Once it
        // has ended, the next tap replaces the value with its own.
        Tween::Value(GetNode(), 0.0f, 0.7f, 1.5f, Ease::easeOutSine,
                     [this](float value) { progress->fillAmount = value; });
    }
    void OnTap() {
        ++taps;
        counter->text = "Taps: " + std::to_string(taps);
        clickSound->Play();
        buttonAnimator->SetTrigger("Play");
        // The bar starts over every ten taps: 7 taps give 0.7, 10 give 0.0 and 13 give 0.3, so
        // counting never shows it full.
        progress->fillAmount = static_cast<float>(taps % 10) / 10.0f;
        FlyCoin();
    }
    void OpenInfo() {
        infoPanel->SetActive(true);
        // Clears the bool that the last CloseInfo left true, so that a reopened panel is not asked
        // to close again.
        infoPanel->GetComponent<Animator>()->SetBool("close", false);
        clickSound->Play();
    }
    void CloseInfo() {
        // Only requests the closing animation. The panel and its shade stay active until
        // PanelCloser's operation switches the node off.
        infoPanel->GetComponent<Animator>()->SetBool("close", true);
        clickSound->Play();
    }
    std::string_view TypeName() const override { return "DemoController"; }

private:
    void FlyCoin() {
        // Quick taps can arrive while the coin is still flying. Without this stop, the old and the
        // new tween would both move it.
        Tween::StopAll(*coin);
        // The points use the coin's own anchor, the lower left corner. The first equals the
        // position it is built at, so each flight starts there again; the middle one lies 115
        // higher than the ends.
        const std::vector<Vector2> path{{90.0f, 120.0f}, {540.0f, 235.0f}, {990.0f, 120.0f}};
        Tween::MoveAlongPath(*coin, path, 1.2f, Ease::easeInOutSine);
    }
};

// Hides its panel when the closing animation ends.
class PanelCloser : public Component {
public:
    void Awake() override {
        // The name has to match the one handed to AnimatorTemplates::Panel in BuildDemoScene,
        // which is the only link between the animation and this component.
        DefineOperation("HideInfo", [this] { GetNode().SetActive(false); });
    }
    std::string_view TypeName() const override { return "PanelCloser"; }
};

Node* Card(Node* parent, const std::string& name, float y, Vector2 size) {
    Image* card = UiBuild::CreateImage(parent, name, kCard, kTop, {0.0f, y}, size, 36.0f);
    // With the pivot on the top edge, y says where the card's top lies: y -200 with height 300
    // covers -200 to -500 below the parent's top.
    card->GetNode().Rect().pivot = {0.5f, 1.0f};
    return &card->GetNode();
}
} // namespace

void BuildDemoScene(Loop& loop) {
    (void)loop;
    Canvas* canvas = UiBuild::CreateCanvas("DemoCanvas", 0);
    Node* root = &canvas->GetNode();
    // The controller and the sound sit on the canvas's root, not on the info panel, so they stay
    // active while that panel is switched off.
    auto* controller = root->AddComponent<DemoController>();
    auto* sound = root->AddComponent<AudioSource>();
    sound->channel = "effect1";
    sound->clip = 2;
    controller->clickSound = sound;

    Node* background = UiBuild::CreateFill(root, "Background");
    background->AddComponent<Image>()->color = kBackground;
    background->GetComponent<Image>()->raycastTarget = false;

    Node* panel = UiBuild::CreateFill(root, "DemoPanel");
    Text* title = UiBuild::CreateText(panel, "Title", "Word Puzzle", 84, kInk, TextAnchor::MiddleCenter, kTop,
                                      {0.0f, -110.0f}, {1000.0f, 130.0f});
    title->fontStyle = FontStyle::Bold;

    Node* lettersCard = Card(panel, "LettersCard", -200.0f, {980.0f, 300.0f});
    Text* letters = UiBuild::CreateText(
        lettersCard, "Letters",
        "English: puzzle, quiz\nDeutsch: Größe, Übermaß, Äpfel, Öl\nFrançais: été, garçon, où, Noël, cœur\n"
        "Español: niño, señor, ¿qué? ¡sí!",
        44, kInk, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0.0f, 0.0f}, {920.0f, 270.0f});
    (void)letters;

    Button* tap =
        UiBuild::CreateButton(panel, "TapButton", "Tap me", kAccent, kTop, {-190.0f, -590.0f}, {440.0f, 130.0f});
    auto* pulse = tap->GetNode().AddComponent<Animator>();
    pulse->SetController(AnimatorTemplates::PulseOnTrigger());
    controller->buttonAnimator = pulse;
    // The connection is handed to the controller, which is also what the lambda captures, so the
    // callback is tied to the object it calls.
    controller->Own(tap->onClick.Subscribe([controller] { controller->OnTap(); }));
    controller->counter = UiBuild::CreateText(panel, "Counter", "Taps: 0", 48, kInk, TextAnchor::MiddleLeft, kTop,
                                              {290.0f, -560.0f}, {380.0f, 70.0f});

    // A toggle that mutes the demo's sound.
    Image* box = UiBuild::CreateImage(panel, "SoundToggle", kCard, kTop, {140.0f, -630.0f}, {64.0f, 64.0f}, 14.0f);
    auto* toggle = box->GetNode().AddComponent<Toggle>();
    Image* check = UiBuild::CreateImage(&box->GetNode(), "Checkmark", kTeal, {0.5f, 0.5f}, {}, {40.0f, 40.0f}, 8.0f);
    // The mark covers part of the box, and the Toggle sits on the box, so taps must pass through
    // the mark.
    check->raycastTarget = false;
    toggle->graphic = &check->GetNode();
    // Shows the state the sound already starts in. No event is wanted here, since nothing has to
    // change.
    toggle->SetIsOnWithoutNotify(true);
    // The meanings are opposite: a toggle that is on calls SetMute(false), one that is off calls
    // SetMute(true).
    sound->Own(toggle->onValueChanged.Subscribe([sound](bool on) { sound->SetMute(!on); }));
    UiBuild::CreateText(panel, "SoundLabel", "Sound", 44, kInk, TextAnchor::MiddleLeft, kTop, {300.0f, -630.0f},
                        {220.0f, 64.0f});

    // Word chips that wrap to new rows.
    Node* flowCard = Card(panel, "FlowCard", -700.0f, {980.0f, 280.0f});
    Node* flow = UiBuild::CreateFill(flowCard, "WordFlow", 24.0f);
    auto* flowLayout = flow->AddComponent<FlowLayoutGroup>();
    flowLayout->SpacingX = 18.0f;
    flowLayout->SpacingY = 18.0f;
    flowLayout->childAlignment = TextAnchor::UpperCenter;
    for (const char* word : {"APPLE", "GRÖSSE", "ÉTÉ", "NIÑO", "STRASSE", "CŒUR", "SEÑOR", "ÜBER", "NOËL", "WORD"}) {
        // The width follows the number of letters, not bytes: "ÉTÉ" has 3 letters in 5 UTF-8 bytes
        // and gets 60 + 30 x 3 = 150, where a byte count would give 210.
        const float width = 60.0f + 30.0f * static_cast<float>(Utf8::Length(word));
        // The empty position is on purpose, as the flow layout on the parent places the chips.
        // Only the size counts, and the label below repeats it.
        Image* chip =
            UiBuild::CreateImage(flow, std::string("Chip_") + word, kTeal, {0.0f, 1.0f}, {}, {width, 70.0f}, 35.0f);
        Text* label = UiBuild::CreateText(&chip->GetNode(), "Text", word, 38, Color::White(), TextAnchor::MiddleCenter,
                                          {0.5f, 0.5f}, {}, {width, 70.0f});
        label->fontStyle = FontStyle::Bold;
        // The width above is an estimate, so a word with broad letters may exceed it. It must then
        // stay on one line and not break inside the chip.
        label->wrap = false;
    }

    // A scroll area of levels.
    Node* scrollCard = Card(panel, "ScrollCard", -1010.0f, {980.0f, 560.0f});
    Node* viewport = UiBuild::CreateFill(scrollCard, "ScrollArea", 20.0f);
    // Cuts the rows off at the edges of the scroll area; the full list is much taller than the
    // card.
    viewport->AddComponent<RectMask2D>();
    Image* catcher = viewport->AddComponent<Image>();
    catcher->color = Color::Clear(); // catches drags between the rows
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    Node* content = Node::Create("Content", viewport);
    // The content spans the viewport's width and hangs from its top edge. With the pivot there
    // too, added height extends downwards and the first row stays at the top.
    content->Rect().anchorMin = {0.0f, 1.0f};
    content->Rect().anchorMax = {1.0f, 1.0f};
    content->Rect().pivot = {0.5f, 1.0f};
    content->Rect().sizeDelta = {0.0f, 0.0f};
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->spacing = 12.0f;
    column->childControlWidth = true;
    // The content begins with no height and takes it from its rows: 20 x 90 plus 19 gaps of 12
    // make 2028, against a viewport of about 520, which is what leaves something to scroll.
    content->AddComponent<ContentSizeFitter>();
    scroll->content = content;
    for (int level = 1; level <= 20; ++level) {
        const Color shade = level % 2 == 0 ? Color::FromBytes(255, 239, 214) : Color::FromBytes(236, 246, 244);
        Image* row = UiBuild::CreateImage(content, "Row" + std::to_string(level), shade, {0.0f, 1.0f}, {},
                                          {900.0f, 90.0f}, 20.0f);
        // Whole-number division groups five levels to a chapter: levels 1 to 5 give 1, level 6
        // gives 10 / 5 = 2 and level 20 gives 24 / 5 = 4.
        UiBuild::CreateText(&row->GetNode(), "Text",
                            "Level " + std::to_string(level) + "  ★ chapter " + std::to_string((level + 4) / 5), 40,
                            kInk, TextAnchor::MiddleLeft, {0.5f, 0.5f}, {0.0f, 0.0f}, {840.0f, 80.0f});
    }

    // A fill bar and a coin that flies along a curve.
    Image* track = UiBuild::CreateImage(panel, "ProgressTrack", Color::FromBytes(230, 222, 210), kTop, {0.0f, -1640.0f},
                                        {820.0f, 44.0f}, 22.0f);
    Image* fill =
        UiBuild::CreateImage(&track->GetNode(), "ProgressBar", kGold, {0.5f, 0.5f}, {}, {820.0f, 44.0f}, 22.0f);
    // fillAmount acts on a filled image, so the type is needed for the controller's values to
    // show. The bar has the track's exact size and covers it when full.
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0.0f;
    controller->progress = fill;
    // Anchored at the lower left corner because FlyCoin's path is given in those coordinates.
    Image* coin = UiBuild::CreateImage(panel, "Coin", kGold, {0.0f, 0.0f}, {90.0f, 120.0f}, {90.0f, 90.0f}, 45.0f);
    coin->raycastTarget = false;
    controller->coin = &coin->GetNode();

    Button* info =
        UiBuild::CreateButton(panel, "InfoButton", "Open panel", kTeal, kTop, {0.0f, -1800.0f}, {440.0f, 110.0f});
    controller->Own(info->onClick.Subscribe([controller] { controller->OpenInfo(); }));

    // A panel on a layer above, opened and closed through the animation bool "close".
    Canvas* popup = UiBuild::CreateCanvas("PopupCanvas", 10);
    Node* infoPanel = UiBuild::CreateFill(&popup->GetNode(), "InfoPanel");
    Image* shade = infoPanel->AddComponent<Image>();
    shade->color = Color(0.0f, 0.0f, 0.0f, 0.45f); // blocks the layer below while open
    Image* dialog = UiBuild::CreateImage(infoPanel, "Dialog", kCard, {0.5f, 0.5f}, {}, {860.0f, 620.0f}, 48.0f);
    // The animator belongs on the panel's own node: OpenInfo and CloseInfo look it up there, and
    // PanelCloser switches off the node it sits on.
    auto* dialogAnimator = infoPanel->AddComponent<Animator>();
    dialogAnimator->SetController(AnimatorTemplates::Panel("HideInfo"));
    infoPanel->AddComponent<PanelCloser>();
    UiBuild::CreateText(&dialog->GetNode(), "Message",
                        "Panels open with \"close\" false and close with \"close\" true.", 46, kInk,
                        TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0.0f, 170.0f}, {760.0f, 200.0f});

    // A text field: a tap gives it the keyboard (on a phone, the phone's own), Enter ends editing.
    Image* fieldBox = UiBuild::CreateImage(&dialog->GetNode(), "NameField", kBackground, {0.5f, 0.5f}, {0.0f, 10.0f},
                                           {640.0f, 100.0f}, 20.0f);
    auto* field = fieldBox->GetNode().AddComponent<InputField>();
    field->targetGraphic = fieldBox;
    field->characterLimit = 16;
    field->textComponent = UiBuild::CreateText(&fieldBox->GetNode(), "Text", "", 46, kInk, TextAnchor::MiddleCenter,
                                               {0.5f, 0.5f}, {}, {600.0f, 90.0f});
    Text* hint =
        UiBuild::CreateText(&fieldBox->GetNode(), "Placeholder", "Type a word", 46, Color::FromBytes(160, 156, 150),
                            TextAnchor::MiddleCenter, {0.5f, 0.5f}, {}, {600.0f, 90.0f});
    field->placeholder = &hint->GetNode();
    Text* typed = UiBuild::CreateText(&dialog->GetNode(), "Typed", "", 40, kTeal, TextAnchor::MiddleCenter,
                                      {0.5f, 0.5f}, {0.0f, -90.0f}, {760.0f, 70.0f});
    // The line below the field is rewritten at the end of each edit. An empty entry clears it, so
    // no bare "You typed " is left standing.
    typed->Own(field->onEndEdit.Subscribe(
        [typed](const std::string& text) { typed->text = text.empty() ? "" : "You typed " + text; }));
    Button* close = UiBuild::CreateButton(&dialog->GetNode(), "CloseButton", "Close", kAccent, {0.5f, 0.0f},
                                          {0.0f, 110.0f}, {360.0f, 110.0f});
    controller->Own(close->onClick.Subscribe([controller] { controller->CloseInfo(); }));
    controller->infoPanel = infoPanel;
    // Hidden last, after its contents and callbacks are in place; OpenInfo is what shows it.
    infoPanel->SetActive(false);
}
