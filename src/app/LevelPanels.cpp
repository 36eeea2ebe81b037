/*
 * Builds two pieces of the level screen's interface in code and hands them to the shell: a
 * bonus-word page and a bottom-bar button. The page is assembled from a dimmed backdrop, a sheet,
 * a wrapping word list, a reward meter and a collect button, with the nodes and the chip factory
 * stored on the panel component. Taps on collect, the bonus icon and the bar button go to the
 * shell, while closing goes to the panel itself. Both pieces end up inactive, so nothing shows
 * until other code activates them through the stored pointers.
 */
#include "app/LevelPanels.h"

#include "app/ShellWidgets.h"
#include "board/SolveBonusWordUI.h"
#include "features/BonusWordPanel.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"
#include "progression/LanguageUISetting.h"

#include <string>

using namespace ShellWidgets;

namespace {
const Color kInk = Color::FromBytes(52, 52, 72);
const Color kChip = Color::FromBytes(38, 52, 94, 215);
const Color kShade = Color(0.0f, 0.0f, 0.0f, 0.5f);
const Color kGlow = Color::FromBytes(255, 230, 120, 120);

// A dimmed full-screen page with a sheet in its middle; hidden until opened.
Node* Sheet(Node* panelLayer, const std::string& name, const std::string& sprite, Vector2 size, Node*& page) {
    // Two nodes come back: page is the full-screen root to show or hide, and the return value is
    // the sheet that content hangs on. The page is still active here; the caller deactivates it
    // once it is filled.
    page = UiBuild::CreateFill(panelLayer, name);
    page->AddComponent<Image>()->color = kShade;
    Image* sheet = UiBuild::CreateImage(page, "Sheet", Color::White(), kMiddle, {}, size);
    sheet->sprite = sprite;
    return &sheet->GetNode();
}

// One bonus word in the panel: a chip that fits its word; a tap looks the word up (English edition).
Node* BonusWordItem(Node* parent, UIPanelCtrl* shell) {
    Image* chip = UiBuild::CreateImage(parent, "BonusWord", kChip, {0.0f, 1.0f}, {}, {120.0f, 64.0f}, 32.0f);
    auto* row = chip->GetNode().AddComponent<HorizontalLayoutGroup>();
    // The word keeps its height of 52, so 6 above and 6 below give the chip's 64. In width, a word
    // 100 wide gives a chip of 24 + 100 + 24 = 148.
    row->padding = {24.0f, 24.0f, 6.0f, 6.0f};
    row->childAlignment = TextAnchor::MiddleCenter;
    auto* fitter = chip->GetNode().AddComponent<ContentSizeFitter>();
    fitter->fitWidth = true;
    fitter->fitHeight = true;
    Text* word = UiBuild::CreateText(&chip->GetNode(), "Word", "", 40, Color::White(), TextAnchor::MiddleCenter,
                                     {0.0f, 1.0f}, {}, {100.0f, 52.0f});
    word->font = "Lato";
    word->fontStyle = FontStyle::Bold;
    // Without wrapping the word stays on one line, so the fitted width follows its full length.
    word->wrap = false;
    word->GetNode().AddComponent<ContentSizeFitter>()->fitHeight = false;
    word->GetNode().GetComponent<ContentSizeFitter>()->fitWidth = true;
    auto* ui = word->GetNode().AddComponent<SolveBonusWordUI>();
    ui->uiPanelCtrl = shell;
    // The button sits on the chip rather than on the word, so the padding takes taps too.
    ui->Own(chip->GetNode().AddComponent<Button>()->onClick.Subscribe([ui] { ui->SendWord(); }));
    return &chip->GetNode();
}
} // namespace

void BuildBonusWordPanel(UIPanelCtrl& shell, CurrentGameData& data, Node* panelLayer, Node* bonusIcon) {
    Node* page = nullptr;
    Node* sheet = Sheet(panelLayer, "BonusWordPanel", "UI/panel", {900.0f, 1100.0f}, page);
    auto* panel = page->AddComponent<BonusWordPanel>();
    panel->playerData = &data;
    // The pointer is copied now and used by the close handler, so the shell's sound must be set
    // before this build.
    panel->sound = shell.sound;
    page->AddComponent<Animator>()->SetController(AnimatorTemplates::Panel());

    Picture(sheet, "Ribbon", "UI/ribbon", kTop, {0.0f, -10.0f}, {760.0f, 170.0f});
    Picture(sheet, "Icon", "ExtraUI/icon_bonus", kTop, {0.0f, -40.0f}, {120.0f, 120.0f});
    TableLabel(sheet, "Title", LanguageUISetting::bonus_text, 46, kInk, kTop, {0.0f, -215.0f}, {760.0f, 110.0f});
    Button* close =
        SpriteButton(sheet, "CloseButton", "UI/btn_close", {1.0f, 1.0f}, {-60.0f, -60.0f}, {110.0f, 110.0f});
    panel->Own(close->onClick.Subscribe([panel] {
        panel->sound->playMusic(2, 1.0f, false);
        panel->DisplayBonusWordPanel(false);
    }));

    // The words of this level, wrapping in rows.
    Node* words = UiBuild::CreateNode(sheet, "BonusWordList", kTop, {0.0f, -290.0f}, {780.0f, 430.0f});
    words->Rect().pivot = {0.5f, 1.0f};
    auto* flow = words->AddComponent<FlowLayoutGroup>();
    // In a width of 780, five chips of 120 take 5 * 120 + 4 * 14 = 656; a sixth would need 790 and
    // starts a new row.
    flow->SpacingX = 14.0f;
    flow->SpacingY = 12.0f;
    flow->childAlignment = TextAnchor::UpperCenter;
    panel->FlowObject = words;
    UIPanelCtrl* shellPtr = &shell;
    // The panel gets a factory instead of a prebuilt item; each call makes a fresh chip under the
    // given parent. The shell is held by pointer and must outlive its use.
    panel->BonusWordPref = [shellPtr](Node* parent) { return BonusWordItem(parent, shellPtr); };

    // The meter and the reward it pays.
    Image* track = Picture(sheet, "BarTrack", "UI/bar_track", kBottom, {-90.0f, 330.0f}, {560.0f, 50.0f});
    Image* fill = Picture(&track->GetNode(), "Bar", "UI/bar_fill", kMiddle, {}, {550.0f, 40.0f});
    // The filled type makes fillAmount decide how much of the bar is drawn; it starts empty.
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0.0f;
    panel->BarImage = fill;
    Image* coin = Picture(sheet, "Coin", "Board/gold_coin", kBottom, {240.0f, 330.0f}, {72.0f, 72.0f});
    panel->CountText = Label(&coin->GetNode(), "CountText", "0", 44, kInk, {1.0f, 0.5f}, {70.0f, 0.0f}, {110.0f, 60.0f},
                             TextAnchor::MiddleLeft);
    panel->CountText->font = "Lato";

    Text* remind = TableLabel(sheet, "RemindText", LanguageUISetting::bonus_incomplete, 40, kInk, kBottom,
                              {0.0f, 170.0f}, {760.0f, 130.0f});
    panel->RemindText = &remind->GetNode();
    // Reminder, glow and collect button share one spot. The glow is created before the button, so
    // it lies behind it and shows 30 past each side.
    Image* glow = UiBuild::CreateImage(sheet, "CollectEffect", kGlow, kBottom, {0.0f, 170.0f}, {460.0f, 180.0f}, 90.0f);
    glow->raycastTarget = false;
    panel->CollectEffect = &glow->GetNode();
    Button* collect = PillButton(sheet, "CollectButton", "UI/btn_green", LanguageUISetting::bonus_btn_collect, kBottom,
                                 {0.0f, 170.0f}, {400.0f, 140.0f});
    shellPtr->Own(collect->onClick.Subscribe([shellPtr] { shellPtr->CollectBonusWord(); }));
    panel->CollectButton = &collect->GetNode();

    page->SetActive(false);
    shell.bonusWordPanel = panel;

    // The bonus icon the bonus words fly to opens the panel too, full meter or not.
    if (bonusIcon != nullptr) {
        if (auto* image = bonusIcon->GetComponent<Image>()) {
            // The button added below gets its taps through this image, which must therefore accept
            // raycasts.
            image->raycastTarget = true;
        }
        shellPtr->Own(
            bonusIcon->AddComponent<Button>()->onClick.Subscribe([shellPtr] { shellPtr->UpdateBonusWordPanel(); }));
    }
}

void BuildWindfallButton(UIPanelCtrl& shell, Node* bottomBar) {
    // In the bottom bar between the bonus icon and the hint buttons, clear of the board; hidden until the
    // edition's rule shows it.
    Button* cash =
        SpriteButton(bottomBar, "WindfallButton", "UI/windfall", {0.0f, 0.5f}, {330.0f, 10.0f}, {150.0f, 150.0f});
    UIPanelCtrl* shellPtr = &shell;
    shellPtr->Own(cash->onClick.Subscribe([shellPtr] { shellPtr->DisplayWindfall(); }));
    cash->GetNode().SetActive(false);
    // Kept so the shell can reveal the button later.
    shell.WindfallButton = &cash->GetNode();
}
