#include "board/TileCtrl.h"

#include "board/GridBuilder.h"
#include "level/WordText.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "progression/CurrentGameData.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Color kLetterColor = Color::FromBytes(74, 52, 38);
constexpr Color kSelectedLetter = Color::White();

// A quick squash and stretch while the question mark turns away.
AnimationClip QuestionHideClip() {
    AnimationClip clip;
    clip.name = "QuestionHide";
    clip.duration = 0.3f;
    clip.channels = AnimationClip::Scale;
    clip.pose = [](Node& node, float t, const AnimationRest& rest) {
        const float squash = std::abs(std::cos(t * 3.14159265f));
        node.Rect().localScale = {rest.scale.x * std::max(squash, 0.05f), rest.scale.y * (1.0f + 0.1f * (1 - squash))};
    };
    clip.OnEnd("RevealTileEnd");
    return clip;
}

Node* Part(Node* tile, const std::string& name, const std::string& sprite, Vector2 size) {
    Image* image = UiBuild::CreateImage(tile, name, Color::White(), {0.5f, 0.5f}, {0, 0}, size);
    image->sprite = sprite;
    image->raycastTarget = false;
    return &image->GetNode();
}
} // namespace

std::shared_ptr<const AnimatorController> TileCtrl::Controller() {
    // Built on the first call and shared by the tiles CreateTile makes, so anything that differs
    // per tile belongs in its animator's flags, not here.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->AddBool("show").AddBool("remove").AddBool("hasQuestionMark").AddBool("questionHide");
        made->AddState("Idle", Clips::Still("Idle"));
        AnimationClip grow = Clips::GrowIn(0.3f, Ease::easeOutBack);
        grow.name = "Show";
        grow.OnEnd("ScaleShowTileEnd");
        made->AddState("Show", grow);
        AnimationClip shrink = Clips::ShrinkOut(0.25f, Ease::easeInSine);
        shrink.name = "Remove";
        shrink.OnEnd("ScaleTileEnd");
        made->AddState("Remove", shrink);
        made->AddState("QuestionHide", QuestionHideClip());
        made->AddState("Revealed", Clips::Still("Revealed"));
        using Mode = AnimatorController::Condition::Mode;
        made->AddTransition({"", "Remove", {{"remove", Mode::If}}, false});
        made->AddTransition({"Idle", "Show", {{"show", Mode::If}}, false});
        // ScaleShowTileEnd drops the flag at the end of the clip, which lets the tile return to
        // Idle.
        made->AddTransition({"Show", "Idle", {{"show", Mode::IfNot}}, false});
        // Needs the mark off and questionHide on, the pair that ChangeQuestionMark(false) sets.
        made->AddTransition(
            {"Idle", "QuestionHide", {{"questionHide", Mode::If}, {"hasQuestionMark", Mode::IfNot}}, false});
        made->AddTransition({"QuestionHide", "Revealed", {}, true});
        return made;
    }();
    return controller;
}

TileCtrl* TileCtrl::CreateTile(Node* parent, float referenceSize) {
    Image* face = UiBuild::CreateImage(parent, kCloneName, Color::White(), {0.5f, 0.5f}, {0, 0}, {168, 168});
    face->sprite = "Board/tile";
    Node* node = &face->GetNode();
    node->SetTag(kTag);
    auto* tile = node->AddComponent<TileCtrl>();
    tile->Face = face;
    tile->TipEffect = Part(node, "TipEffect", "Board/glow", {168 * 1.4f, 168 * 1.4f});
    tile->CoinImage = Part(node, "CoinImage", "Board/tile_gold", {168, 168});
    tile->Selected_Image = Part(node, "Selected_Image", "Board/ring", {168, 168})->GetComponent<Image>();
    tile->RemoveEffect = Part(node, "RemoveEffect", "Board/glow", {168 * 1.2f, 168 * 1.2f});
    // The letter is authored for a tile of the reference size and scaled with the board.
    Text* letter =
        UiBuild::CreateText(node, "LetterText", "", static_cast<int>(std::lround(referenceSize * 0.6f)), kLetterColor,
                            TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {referenceSize, referenceSize});
    letter->font = "Lato";
    letter->fontStyle = FontStyle::Bold;
    letter->wrap = false;
    tile->LetterText = letter;
    // Kept because selecting and hinting overwrite the letter's colour; Select, HintSelect and
    // ResetTile restore it from here.
    tile->oriColor = letter->color;
    // The golden letter's coin sits in the corner, over the letter's face.
    Node* coin = Part(tile->CoinImage, "Coin", "Board/gold_coin", {56, 56});
    coin->Rect().anchoredPosition = {52, 52};
    tile->QuestionFace = Part(node, "QuestionFace", "Board/question", {168, 168});
    tile->touchArea = node->AddComponent<BoxCollider2D>();
    tile->touchArea->size = {166, 166};
    tile->animator = node->AddComponent<Animator>();
    tile->animator->SetController(Controller());
    tile->TipEffect->SetActive(false);
    tile->RemoveEffect->SetActive(false);
    tile->CoinImage->SetActive(false);
    tile->QuestionFace->SetActive(false);
    tile->Selected_Image->GetNode().SetActive(false);
    node->SetActive(false);
    return tile;
}

Node* TileCtrl::CreateFlyingCopy(const TileCtrl& tile, Node* parent) {
    const Node& source = tile.GetNode();
    const Vector2 size = source.Rect().sizeDelta;
    Image* face = UiBuild::CreateImage(parent, "FlyingLetter", Color::White(), {0.5f, 0.5f}, {0, 0}, size);
    face->sprite = "Board/tile";
    face->raycastTarget = false;
    Node* copy = &face->GetNode();
    // Placed by world position, since the copy may hang under another parent than the tile does.
    RectLayout::SetWorldPosition(*copy, RectLayout::WorldPosition(source));
    // Takes oriColor, not the current colour, so a selected or hinted tile still flies with its
    // normal letter.
    Text* letter = UiBuild::CreateText(copy, "LetterText", tile.letter, tile.LetterText->fontSize, tile.oriColor,
                                       TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0},
                                       tile.LetterText->GetNode().Rect().sizeDelta);
    letter->font = tile.LetterText->font;
    letter->fontStyle = tile.LetterText->fontStyle;
    letter->wrap = false;
    letter->GetNode().Rect().localScale = tile.LetterText->GetNode().Rect().localScale;
    copy->SetAsLastSibling();
    return copy;
}

TileCtrl::TileCtrl() {
    DefineOperation("ScaleTileEnd", [this] { ScaleTileEnd(); });
    DefineOperation("ScaleShowTileEnd", [this] { ScaleShowTileEnd(); });
    DefineOperation("RevealTileEnd", [this] { RevealTileEnd(); });
}

float TileCtrl::RestX() const {
    return grid->tileSize * 0.5f + grid->offsetX - grid->ScreenWidth * 0.5f +
           grid->tileSize * static_cast<float>(posIndex.x - resizeStart);
}

float TileCtrl::RestY() const {
    return grid->tileSize * static_cast<float>(posIndex.y) + grid->offsetY - grid->ScreenHeight * 0.5f;
}

void TileCtrl::InitialTile(int index, int X, int Y, float offsetX, float offsetY, const std::string& L, bool coin,
                           int resizeWidthStart, bool questionMarkTem) {
    (void)offsetX;
    (void)offsetY;
    resizeStart = resizeWidthStart;
    removed = false;
    selected = false;
    touched = false;
    speed = kFallStartSpeed;
    updatePosX = false;
    SetUpQuestionMark(questionMarkTem);
    hasCoin = coin;
    posIndex = {X, Y};
    Node& node = GetNode();
    ApplySize();
    Vector2 position{RestX(), RestY()};
    if (grid->buildOrShuffle) {
        node.Rect().localScale = {1.0f, 1.0f};
        position.y += grid->ScreenHeight + 70.0f * static_cast<float>(Y);
        updatePos = true;
    } else {
        node.Rect().localScale = {0.0f, 0.0f};
        node.SetActive(true);
        animator->SetBool("show", true);
        updatePos = false;
    }
    node.Rect().anchoredPosition = position;
    letter = L;
    const std::u16string wide = WordText::ToUtf16(L);
    letterCode = wide.empty() ? u' ' : wide.front();
    LetterText->text = WordText::ShownUpper(L);
    const auto& letters = (grid != nullptr ? grid->levelSession->record : CurrentGameData::gameData).letterList;
    if (index >= 0 && index < static_cast<int>(letters.size())) {
        firstLetter = letters[static_cast<std::size_t>(index)].firstLetter;
        wordIndex = letters[static_cast<std::size_t>(index)].wordIndex;
    }
    HintSelected = false;
    RemoveEffect->SetActive(false);
    CoinImage->SetActive(coin);
    RefreshLook();
}

void TileCtrl::ApplySize() {
    const float size = grid->tileSize;
    GetNode().Rect().sizeDelta = {size, size};
    touchArea->size = {size - 2.0f, size - 2.0f};
    const float letterScale = grid->textSizeScale;
    LetterText->GetNode().Rect().localScale = {letterScale, letterScale};
    TipEffect->Rect().sizeDelta = {size * 1.4f, size * 1.4f};
    RemoveEffect->Rect().sizeDelta = {size * 1.2f, size * 1.2f};
    for (Node* part : {CoinImage, QuestionFace, &Selected_Image->GetNode()}) {
        part->Rect().sizeDelta = {size, size};
    }
    Node* coinMark = CoinImage->FindChild("Coin");
    coinMark->Rect().sizeDelta = {size * 0.34f, size * 0.34f};
    coinMark->Rect().anchoredPosition = {size * 0.31f, size * 0.31f};
}

void TileCtrl::FollowLayout(const GridBuilder::Layout& before) {
    ApplySize();
    Vector2& position = GetNode().Rect().anchoredPosition;
    if (AtRest() && !removed) {
        position = {RestX(), RestY()};
        return;
    }
    position = grid->FollowLayout(before, position);
}

void TileCtrl::SetUpQuestionMark(bool value) {
    questionMark = value;
    // While the mark is on, the touch area is off, so the thumb cannot pick the tile.
    touchArea->SetEnabled(!value);
    animator->SetBool("hasQuestionMark", value);
    RefreshLook();
}

void TileCtrl::ChangeQuestionMark(bool value) {
    SetUpQuestionMark(value);
    // Taking the mark off plays QuestionHide, and the end of that clip lowers reviewTileNum.
    // SetUpQuestionMark alone leaves this flag untouched.
    animator->SetBool("questionHide", !value);
}

void TileCtrl::Select(bool value) {
    if (value) {
        selected = true;
        Node& ring = Selected_Image->GetNode();
        ring.SetActive(true);
        ring.Rect().localScale = {1.0f, 1.0f};
        if (SelectRoutine != 0) {
            StopCoroutine(SelectRoutine);
        }
        SelectRoutine = StartCoroutine(GrowRing());
        LetterText->color = kSelectedLetter;
    } else {
        selected = false;
        if (!HintSelected) {
            LetterText->color = oriColor;
        }
        Selected_Image->GetNode().SetActive(false);
    }
    RefreshLook();
}

Routine TileCtrl::GrowRing() {
    Node& ring = Selected_Image->GetNode();
    while (ring.Rect().localScale.x < 1.1f) {
        const auto grown = static_cast<float>(Time::DeltaTime());
        Vector2& scale = ring.Rect().localScale;
        scale = {scale.x + grown, scale.y + grown};
        if (scale.x >= 1.1f) {
            scale = {1.1f, 1.1f};
            break;
        }
        co_await NextFrame();
    }
    SelectRoutine = 0;
}

void TileCtrl::HintSelect(bool value) {
    TipEffect->SetActive(value);
    LetterText->color = value ? kSelectedLetter : oriColor;
    HintSelected = value;
    RefreshLook();
}

void TileCtrl::RemoveBegin() {
    RemoveEffect->SetActive(true);
    // From here MoveStep skips the tile, so it neither falls nor slides while it shrinks.
    removed = true;
    animator->SetBool("remove", true);
}

// Plays the same shrink as RemoveBegin, but without the glow and without marking the tile removed.
void TileCtrl::ScaleTileDis() {
    animator->SetBool("remove", true);
}

void TileCtrl::ResetTile() {
    HintSelected = false;
    selected = false;
    Node& node = GetNode();
    node.Rect().localScale = {1.0f, 1.0f};
    node.Rect().anchoredPosition = {0.0f, 0.0f};
    Selected_Image->GetNode().SetActive(false);
    Face->color = Color::White();
    LetterText->color = oriColor;
    TipEffect->SetActive(false);
    RemoveEffect->SetActive(false);
    if (SelectRoutine != 0) {
        StopCoroutine(SelectRoutine);
        SelectRoutine = 0;
    }
    updatePos = false;
    updatePosX = false;
    node.SetActive(false);
}

// Starts a fall toward the row now in posIndex. The tile must be counted in tilesCollapseY,
// because Fall takes one off when it lands.
void TileCtrl::UpdateData() {
    speed = kFallStartSpeed;
    updatePos = true;
}

void TileCtrl::UpdateDataX(bool leftSide) {
    // True moves the tile right by 15 a step, false moves it left. The sign must point toward
    // RestX, because Slide snaps the tile there once a step reaches or passes it.
    speedX = leftSide ? kSlideSpeed : -kSlideSpeed;
    updatePosX = true;
}

void TileCtrl::ScaleTileEnd() {
    // Cleared before the node is hidden, so the tile does not begin its next use by shrinking
    // again.
    animator->SetBool("remove", false);
    ResetTile();
}

void TileCtrl::ScaleShowTileEnd() {
    animator->SetBool("show", false);
    grid->shuffleTileNum -= 1;
    if (grid->shuffleTileNum == 0 && grid != nullptr) {
        grid->FinishShuffle();
    }
}

void TileCtrl::RevealTileEnd() {
    grid->reviewTileNum -= 1;
    if (grid->reviewTileNum <= 0 && grid != nullptr) {
        grid->FinishReviewTile();
    }
}

void TileCtrl::RefreshLook() {
    // Each state differs in shape as well as colour: a ring, a glow, a coin, a question mark.
    Face->sprite = selected ? "Board/tile_selected" : (HintSelected ? "Board/tile_hint" : "Board/tile");
    // The question mark hides both letter and coin. For the face sprite above, selected wins over
    // hinted.
    QuestionFace->SetActive(questionMark);
    LetterText->GetNode().SetActive(!questionMark);
    CoinImage->SetActive(hasCoin && !questionMark);
}

bool TileCtrl::Resting() const {
    if (removed) {
        return true;
    }
    if (updatePos) {
        return grid->FinishVerticalCol; // a fall waits for the next collapse
    }
    if (updatePosX) {
        return grid->tilesCollapseY > 0; // a slide waits for the falls, which keep the loop awake
    }
    return !(grid->tilesCollapseY <= 0 && grid->tilesCollapseX <= 0 && !grid->FinishVerticalCol);
}

void TileCtrl::FixedUpdate() {
    MoveStep();
}

void TileCtrl::MoveStep() {
    if (removed) {
        return;
    }
    const auto step = static_cast<float>(Loop::kFixedDeltaTime);
    if (updatePos) {
        if (!grid->FinishVerticalCol) {
            Fall(step);
        }
        return;
    }
    if (updatePosX) {
        if (grid->tilesCollapseY <= 0) {
            Slide();
        }
    }
}

void TileCtrl::Fall(float step) {
    speed += 10.0f * step;
    Vector2& position = GetNode().Rect().anchoredPosition;
    const float rest = RestY();
    const float next = position.y - speed;
    if (next > rest) {
        position.y = next;
        return;
    }
    position.y = rest;
    speed = kFallStartSpeed;
    updatePos = false;
    grid->tilesCollapseY -= 1;
    if (grid->tilesCollapseY <= 0) {
        grid->FinishVerticalCol = true;
        // Sideways moves still to come raise it when they end.
        if (grid->tilesCollapseX <= 0) {
            grid->NotifyCollapseFinished();
        }
    }
}

void TileCtrl::Slide() {
    Vector2& position = GetNode().Rect().anchoredPosition;
    const float rest = RestX();
    const float next = position.x + speedX;
    const bool passes = speedX < 0.0f ? next <= rest : next >= rest;
    if (!passes) {
        position.x = next;
        return;
    }
    position.x = rest;
    updatePosX = false;
    grid->tilesCollapseX -= 1;
    if (grid->tilesCollapseX <= 0) {
        grid->NotifyCollapseFinished();
    }
}
