/*
 * Builds a tall scrolling map of chapters piece by piece and keeps view, backgrounds and button
 * looks in step with the player's progress. InitLevelMap must run first: it works out where each
 * chapter lies, and BuildChapter then creates a chapter's nodes when the view or progress comes
 * near. Scrolling, by hand or through SetViewBottom, ends in OnScrolled, which builds neighbours
 * and starts the background fade. updateLevel restyles what was won since the last visit, and a
 * tap goes through GetLevel to EnterGame, which hides the map and raises SelectLevelEvent.
 */
#include "progression/LevelMap.h"

#include "board/SaveCurrentLevelData.h"
#include "features/DailyGiftInit.h"
#include "features/NewGuideCtrl.h"
#include "features/Sound.h"
#include "features/StrengthController.h"
#include "level/ChapterTable.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/ScrollRect.h"
#include "platform/SettingsStore.h"
#include "platform/Sprites.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/ChapterBuilder.h"
#include "progression/ChapterHeader.h"
#include "progression/ClickHandler.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelInit.h"
#include "progression/LineInit.h"
#include "services/CashInMapView.h"
#include "services/CompanySDKInterfaces.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Four path shapes of ten points each, as offsets from the centre of a segment. The first index is
// the line style, the second the level's place within its ten; LevelY reads the y values to find a
// level without needing its node.
const Vector2 LevelMap::levelPositionList[4][10] = {
    {{-33, -864},
     {-283, -550},
     {191, -477},
     {248, -192},
     {-234, -192},
     {-234, 206},
     {248, 206},
     {217, 470},
     {-304, 641},
     {117, 883}},
    {{96, -812},
     {-279, -613},
     {0, -356},
     {314, -223},
     {-260, -206},
     {-215, 215},
     {314, 215},
     {41, 365},
     {-170, 662},
     {341, 812}},
    {{323, -809},
     {-134, -809},
     {-121, -455},
     {300, -305},
     {-75, -168},
     {-121, 176},
     {300, 277},
     {-26, 459},
     {-271, 763},
     {150, 825}},
    {{140, -819},
     {-269, -774},
     {-269, -382},
     {261, -372},
     {96, -222},
     {-235, 0},
     {111, 227},
     {-144, 356},
     {-360, 664},
     {6, 814}},
};
const char* const LevelMap::chapterSprites[5] = {"Map/chapter_01", "Map/chapter_02", "Map/chapter_03", "Map/chapter_04",
                                                 "Map/chapter_05"};
const char* const LevelMap::lineSprites[4] = {"Map/line_01", "Map/line_02", "Map/line_03", "Map/line_04"};

namespace {
constexpr float kBackgroundAlpha = 200.0f; // 0-255 units
constexpr float kMaskAlpha = 120.0f;
constexpr float kMaskStep = 4.8f;
constexpr float kFadeStep = 8.0f;

// Does nothing when the node already has the wanted state, so callers can repeat it on each scroll
// without switching nodes again.
void Show(Node* node, bool shown) {
    if (node != nullptr && node->ActiveSelf() != shown) {
        node->SetActive(shown);
    }
}

// A null image reads as 0, so a fade loop that waits for the alpha to drop ends at once when there
// is no image.
float Alpha255(const ::Image* image) {
    return image != nullptr ? image->color.a * 255.0f : 0.0f;
}

// Takes 0-255 units and clamps them, so a fade step that overshoots, such as 5 minus 8, ends at 0.
void SetAlpha255(::Image* image, float alpha) {
    if (image != nullptr) {
        image->color.a = std::clamp(alpha, 0.0f, 255.0f) / 255.0f;
    }
}

CurrentGameData* DataOr(CurrentGameData* set) {
    return set != nullptr ? set : GameManager::Instance().playerData;
}

int UnlockLevelOf(CurrentGameData* data) {
    return data != nullptr ? data->UnlockLevel() : GameManager::Instance().UnlockLevel();
}

// Gives 0 when no level was ever stored. Callers that need a chapter raise this to 1 first.
int NowLevel() {
    return SettingsStore::Shared().GetInt(CurrentGameData::NowLevel, 0);
}
} // namespace

// ---- Chapters of levels ----

int LevelMap::getChapter(const std::vector<Chapter>& chapters, int level) {
    // A level beyond the table stays in its last chapter.
    return std::min(ChapterTable::ChapterOf(chapters, level), std::max(static_cast<int>(chapters.size()), 1));
}

// Builds the chapter table before looking into it, so this form can be called before InitLevelMap.
int LevelMap::getChapter(int level) {
    ChapterBuilder::Build();
    return getChapter(ChapterBuilder::chapter, level);
}

// The unlock level can pass the last level once all are done: 251 with a total of 250 gives 250,
// which still has a place on the map.
int LevelMap::returnLevel(int level) {
    return std::min(level, GameManager::Instance().totalLevel);
}

std::string LevelMap::bgPath(int chapterNumber) {
    const auto& chapters = ChapterBuilder::chapter;
    const std::string folder = GameManager::Instance().getLanguageType() == 4 ? "Bible/BG/" : "BackGround/";
    // A number outside the table gives the bare folder. SetBackground checks the range itself
    // before it asks for a path.
    if (chapterNumber < 1 || chapterNumber > static_cast<int>(chapters.size())) {
        return folder;
    }
    return folder + chapters[static_cast<std::size_t>(chapterNumber - 1)].photoIndex;
}

// ---- Lifecycle ----

void LevelMap::Awake() {
    DefineOperation("InitLevelMap", [this] { InitLevelMap(); });
    DefineOperation("BackToNowClick", [this] { BackToNowClick(); });
    DefineOperation<LevelTap>("GetLevel",
                              std::function<void(LevelTap)>([this](LevelTap tap) { GetLevel(tap.level, tap.button); }));
    DefineOperation<int>("mapToLevelSelection",
                         std::function<void(int)>([this](int chapter) { mapToLevelSelection(chapter); }));
}

void LevelMap::OnDestroy() {
    // The registries point into this map; a new scene starts them afresh.
    levelDic.clear();
    chapterDic.clear();
}

void LevelMap::InitLevelMap() {
    // Runs once per map: a second build would add another set of backgrounds and reset the chapter
    // blocks.
    if (initSuccess) {
        return;
    }
    initSuccess = true;
    ++builds;
    ChapterBuilder::Build();
    const auto& chapters = ChapterBuilder::chapter;
    const int count = static_cast<int>(chapters.size());
    CurrentGameData* data = DataOr(playerData);
    const int unlock = UnlockLevelOf(data);
    // The chapter of the unlock level, meaning how far the player has come. It can differ from the
    // chapter last played, which sets `nowNumber` further down.
    const int a = getChapter(unlock);
    // 1. What the bar shows.
    Show(QuestButton, unlock > 5);
    Show(DailyGiftButton, unlock > 10);
    if (moneyText != nullptr && data != nullptr) {
        moneyText->text = std::to_string(data->Money());
    }
    if (cashInMapView != nullptr) {
        cashInMapView->ShowCash(CurrentGameData::IsWindfallUser());
    }
    // 2. The two backgrounds behind the map, under the map's parent.
    Node* parent = map != nullptr && map->Parent() != nullptr ? map->Parent() : LevelMapParent;
    const auto makeBackground = [this, parent](const char* name) -> ::Image* {
        Node* node = backgroundPre ? backgroundPre(parent) : Node::Create(name, parent);
        node->SetName(name);
        // Each new background goes to the very back. NextBackground is made first, so
        // NowBackground ends up behind it and the incoming picture fades in on top.
        node->SetAsFirstSibling();
        auto* image = node->GetComponent<::Image>();
        if (image == nullptr) {
            image = node->AddComponent<::Image>();
        }
        image->raycastTarget = false;
        RectTransform& rect = node->Rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = {0.0f, 0.0f};
        rect.localScale = {1.0f, 1.0f};
        return image;
    };
    nextBackground = makeBackground("NextBackground");
    nowBackground = makeBackground("NowBackground");
    // A height of 0 makes FitBackgrounds see a change and size the two new images straight away.
    lastCanvasHeight_ = 0.0f;
    FitBackgrounds();
    SetBackground(nowBackground, a, kBackgroundAlpha);
    SetBackground(nextBackground, a - 1, 0.0f);
    // 3. The visible chapter starts as the one last played.
    nowNumber = nextNumber = getChapter(std::max(NowLevel(), 1));
    SetAlpha255(BackgroundMask, 0.0f);
    // 4. Where each chapter's block begins, and its first level.
    chapterYaxis.assign(1, kFirstChapterY);
    startLevel.clear();
    float y = kFirstChapterY;
    int first = 1;
    for (const Chapter& chapter : chapters) {
        y += static_cast<float>(chapter.levelNumber / 10) * kLineHeight + kHeaderHeight;
        chapterYaxis.push_back(y);
        startLevel.push_back(first);
        first += chapter.levelNumber;
    }
    // A null entry means the chapter is not built yet. The vector must have its full size before
    // the first BuildChapter, which refuses numbers beyond it.
    blocks_.assign(static_cast<std::size_t>(count), nullptr);
    if (map != nullptr) {
        // 7. The map is as tall as its chapters and the picture of what is still to come.
        RectTransform& rect = map->Rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta.y = MapHeight();
        // The anchor is at the parent's bottom edge and the pivot in the map's middle, so half the
        // height puts the map's bottom at the view's bottom and ViewBottom starts at 0.
        rect.anchoredPosition.y = MapHeight() * 0.5f;
        Yaxis = rect.anchoredPosition.y;
    }
    if (LastImage != nullptr) {
        const int total = gameManager->totalLevel;
        // The picture turns over with each ten levels: a total of 250 gives 25 % 4 = 1, the second
        // sprite.
        LastImage->sprite = chapterSprites[(total / 10) % 4];
        LastImage->GetNode().Rect().anchoredPosition.y = chapterYaxis.back() - kHeaderHeight * 0.5f + 150.0f;
    }
    // 5. The chapters around the player's.
    for (int n = std::max(1, a - 1); n <= std::min(count, a + 1); ++n) {
        BuildChapter(n);
    }
    // 6. What the later calls compare with; the buttons above the map.
    updatedLevel = unlock;
    // updateLevel compares later progress with these two, so what is already drawn at this point
    // is not styled again.
    updatedChapter = a;
    if (map != nullptr) {
        map->SetAsLastSibling();
    }
    for (Node* node : {BackToNow, Back, Setting}) {
        // Each one is put last in turn, so all three lie above the map, with Setting on top.
        if (node != nullptr) {
            node->SetAsLastSibling();
        }
    }
    ShowOnlyChaptersAround(nowNumber);
    // 8. Hidden until Play shows it.
    if (LevelMapParent != nullptr) {
        LevelMapParent->SetActive(false);
    }
    if (ChapterNumber != nullptr && a >= 1 && a <= count) {
        ChapterNumber->text = chapters[static_cast<std::size_t>(a - 1)].theme;
        ChapterNumber->GetNode().SetAsLastSibling();
    }
}

// Checks the range before indexing, so any number may be asked about, including 0 and numbers past
// the last chapter.
bool LevelMap::ChapterBuilt(int chapterNumber) const {
    return chapterNumber >= 1 && chapterNumber <= static_cast<int>(blocks_.size()) &&
           blocks_[static_cast<std::size_t>(chapterNumber - 1)] != nullptr;
}

void LevelMap::BuildChapter(int chapterNumber) {
    const auto& chapters = ChapterBuilder::chapter;
    // Out-of-range and already built chapters are ignored. Callers rely on this when they loop
    // from n - 1 to n + 1 without checking the ends.
    if (map == nullptr || chapterNumber < 1 || chapterNumber > static_cast<int>(chapters.size()) ||
        chapterNumber > static_cast<int>(blocks_.size()) || ChapterBuilt(chapterNumber)) {
        return;
    }
    const std::size_t i = static_cast<std::size_t>(chapterNumber - 1);
    // Each chapter's pieces share one block, so a chapter far from the view can rest hidden.
    Node* block = Node::Create("Block" + std::to_string(chapterNumber), map);
    RectLayout::Stretch(block->Rect());
    // Must be stored before initLine, which looks the block up through ChapterBuilt and would
    // otherwise put the pieces directly on the map.
    blocks_[i] = block;
    initLine(chapters[i].levelNumber / 10, chapterYaxis[i], chapterNumber, startLevel[i],
             getChapter(UnlockLevelOf(DataOr(playerData))));
    // Later chapters above earlier ones, whatever the order they were built in.
    int index = 0;
    // Counts the built chapters below this one. With 3 and 5 built, chapter 4 gets index 1 and
    // lands between them.
    for (int n = 1; n < chapterNumber; ++n) {
        if (ChapterBuilt(n)) {
            ++index;
        }
    }
    block->SetSiblingIndex(index);
}

void LevelMap::initLine(int lineNumber, float chapterPosition, int chapterNumber, int startLevelOfChapter,
                        int nowChapter) {
    Node* block = ChapterBuilt(chapterNumber) ? blocks_[static_cast<std::size_t>(chapterNumber - 1)] : map;
    // Both templates are needed; without either, nothing is created here.
    if (block == nullptr || !chapterPre || !linePre) {
        return;
    }
    // 1. The header.
    Node* header = chapterPre(block);
    header->SetName("Chapter" + std::to_string(chapterNumber));
    header->Rect().anchorMin = header->Rect().anchorMax = {0.5f, 0.0f};
    header->Rect().anchoredPosition = {0.0f, chapterPosition};
    header->Rect().localScale = {1.0f, 1.0f};
    auto* bee = header->GetComponent<ChapterHeader>();
    if (bee != nullptr) {
        // The header gets its map before it is initialized. `nowChapter` is the player's chapter
        // and not the one in view.
        bee->levelMap = this;
        bee->HeaderInitialization(chapterNumber, nowChapter, LineStyle(startLevelOfChapter), bgPath(chapterNumber));
    }
    // 2. Its segments, ten levels each.
    const int unlock = UnlockLevelOf(DataOr(playerData));
    // Segments stack upwards from the header's top edge, half a header above `chapterPosition`.
    // The third one (i = 2) has its centre 2.5 line heights above that edge. LevelY repeats this
    // sum, so a change here must be made there too.
    for (int i = 0; i < lineNumber; ++i) {
        Node* line = linePre(block);
        line->SetName("Line" + std::to_string(chapterNumber) + "(" + std::to_string(i + 1) + ")");
        line->Rect().anchorMin = line->Rect().anchorMax = {0.5f, 0.0f};
        line->Rect().anchoredPosition = {0.0f, (static_cast<float>(i) + 0.5f) * kLineHeight + kHeaderHeight * 0.5f +
                                                   chapterPosition};
        if (auto* segment = line->GetComponent<LineInit>()) {
            segment->levelMap = this;
            segment->LineInitialization(startLevelOfChapter, unlock, LineStyle(startLevelOfChapter));
        }
        // The next segment starts ten levels on, and its line style is taken from that level: a
        // chapter starting at 21 uses 21, then 31. LevelY derives the style in the same way.
        startLevelOfChapter += 10;
    }
    // The header above its chapter's path.
    header->SetAsLastSibling();
}

// Keeps a single ring on the map. A button that already carries it is left alone; otherwise the
// old ring is destroyed and a new one made from the template.
void LevelMap::MoveRing(LevelInit& button) {
    if (BtnAroundPar != nullptr && BtnAroundPar->Parent() == &button.GetNode()) {
        return;
    }
    if (BtnAroundPar != nullptr) {
        BtnAroundPar->Destroy();
        // Cleared along with the node, so that without a template no pointer to the destroyed ring
        // remains.
        BtnAroundPar = nullptr;
    }
    if (!BtnAroundPre) {
        return;
    }
    Node& node = button.GetNode();
    // The new ring is already counted in ChildCount below: with five children including it, it
    // moves to index 3 and the last one keeps index 4.
    Node* ring = BtnAroundPre(&node);
    ring->SetName("BtnAround");
    ring->Rect().anchoredPosition = {0.0f, 0.0f};
    ring->Rect().localScale = {1.0f, 1.0f};
    // Just below the last child, so the number stays on top.
    ring->SetSiblingIndex(std::max(0, node.ChildCount() - 2));
    BtnAroundPar = ring;
}

void LevelMap::StyleDone(LevelInit& button) {
    // The label is made from `level`, and levelInitialization parses it back to the same number,
    // so the button keeps its level.
    button.levelInitialization(3, false, true, std::to_string(button.level), Color::FromBytes(77, 77, 77, 235),
                               FontStyle::Normal);
}

void LevelMap::StyleCurrent(LevelInit& button) {
    button.levelInitialization(2, false, true, std::to_string(button.level), Color::White(), FontStyle::Normal);
    MoveRing(button);
}

// ---- Shown and hidden ----

void LevelMap::OnEnable() {
    // An energy flight cut short when the map was left does not hold later taps.
    entering_ = false;
    if (!initSuccess) {
        return;
    }
    FitBackgrounds();
    const int total = gameManager->totalLevel;
    const int now = NowLevel();
    // With no level stored, the view stays where it was and just the back-to-now button is
    // refreshed.
    if (now >= 1) {
        const int shown = std::max(1, returnLevel(now));
        // The chapters above and below come into view around the level too.
        const int chapter = getChapter(shown);
        for (int n = chapter - 1; n <= chapter + 1; ++n) {
            // Built before the search below, because a level missing from `levelDic` is not
            // scrolled to.
            BuildChapter(n);
        }
        ShowOnlyChaptersAround(chapter);
        if (auto it = levelDic.find(shown); it != levelDic.end()) {
            CenterToItem(&it->second->GetNode());
        }
        // A stored level beyond the total means no level on the map is the current one, so the
        // ring goes.
        if (now > total && BtnAroundPar != nullptr) {
            BtnAroundPar->Destroy();
            BtnAroundPar = nullptr;
        }
    }
    UpdateBackToNow();
}

void LevelMap::OnDisable() {
    if (!initSuccess) {
        return;
    }
    // Forgets the fade, then puts images, numbers and mask at rest on the chapter last played. The
    // next showing therefore does not begin with half-faded pictures, and Resting does not wait
    // for a fade that is gone.
    fadeRoutine_ = 0;
    const int chapter = getChapter(std::max(NowLevel(), 1));
    SetBackground(nowBackground, chapter, kBackgroundAlpha);
    SetBackground(nextBackground, chapter - 1, 0.0f);
    nowNumber = nextNumber = chapter;
    SetAlpha255(BackgroundMask, 0.0f);
}

// True when LateUpdate would find nothing to do and no fade is running. `Yaxis` is a copy of the
// map's own position, so the exact float comparison is sound here.
bool LevelMap::Resting() const {
    return map == nullptr || (map->Rect().anchoredPosition.y == Yaxis && fadeRoutine_ == 0 &&
                              RectLayout::CanvasRect().height == lastCanvasHeight_);
}

void LevelMap::LateUpdate() {
    if (!initSuccess || map == nullptr) {
        return;
    }
    // Watches the map's position each frame instead of listening for scroll events, so a move by
    // drag, inertia or code is noticed alike.
    FitBackgrounds();
    if (map->Rect().anchoredPosition.y != Yaxis) {
        OnScrolled();
    }
}

// ---- Scrolling ----

float LevelMap::MapHeight() const {
    // Before the build there are no positions, and one line height stands in. Afterwards the map
    // ends half a header and 120 units above the last entry, which leaves room for the closing
    // picture.
    return chapterYaxis.empty() ? kLineHeight : chapterYaxis.back() + kHeaderHeight * 0.5f + 120.0f;
}

float LevelMap::ViewHeight() const {
    Node* view = map != nullptr && map->Parent() != nullptr ? map->Parent() : LevelMapParent;
    return view != nullptr ? RectLayout::Size(*view).y : RectLayout::CanvasRect().height;
}

// How far the view's lower edge lies above the map's bottom. With a map 4000 high, a position of
// 2000 gives 0 and a position of 1500 gives 500.
float LevelMap::ViewBottom() const {
    return map != nullptr ? MapHeight() * 0.5f - map->Rect().anchoredPosition.y : 0.0f;
}

void LevelMap::SetViewBottom(float h) {
    if (map == nullptr) {
        return;
    }
    // The inner max keeps the upper limit from falling below 0 when the map is shorter than the
    // view, which std::clamp does not allow.
    h = std::clamp(h, 0.0f, std::max(0.0f, MapHeight() - ViewHeight()));
    if (scrollRect != nullptr) {
        // Stops leftover scroll speed, which would otherwise carry the map on from the place set
        // here.
        scrollRect->StopMovement();
    }
    map->Rect().anchoredPosition.y = MapHeight() * 0.5f - h;
    // Called directly so that chapters, backgrounds and `Yaxis` are up to date on return, without
    // waiting for LateUpdate.
    OnScrolled();
}

// Finds the height of a level's centre above the map's bottom by arithmetic alone, so it also
// works for chapters not built yet. In a chapter starting at 21, level 34 has offset 13: segment
// 1, fourth point, with the style of level 31. The clamp keeps levels past the chapter's end on
// its last point.
float LevelMap::LevelY(int levelNumber) const {
    const auto& chapters = ChapterBuilder::chapter;
    if (chapters.empty() || startLevel.empty()) {
        return 0.0f;
    }
    const int n = getChapter(chapters, std::max(1, levelNumber));
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const int offset = std::clamp(levelNumber - startLevel[i], 0, chapters[i].levelNumber - 1);
    const int segment = offset / 10;
    const int style = LineStyle(startLevel[i] + segment * 10);
    return chapterYaxis[i] + kHeaderHeight * 0.5f + (static_cast<float>(segment) + 0.5f) * kLineHeight +
           levelPositionList[style][offset % 10].y;
}

int LevelMap::VisibleChapter(float h) const {
    const int count = static_cast<int>(ChapterBuilder::chapter.size());
    // Moves h onto the scale of `chapterYaxis`, whose first entry is kFirstChapterY. An h of 0
    // therefore gives chapter 1, and a view past the last entry gives the last chapter.
    const float c = kFirstChapterY + h;
    if (chapterYaxis.empty() || chapterYaxis[0] >= c) {
        return 1;
    }
    for (std::size_t i = 0; i + 1 < chapterYaxis.size(); ++i) {
        if (chapterYaxis[i] < c && c < chapterYaxis[i + 1]) {
            return std::min(static_cast<int>(i) + 1, std::max(count, 1));
        }
    }
    return std::max(count, 1);
}

void LevelMap::UpdateBackToNow() {
    if (BackToNow == nullptr) {
        return;
    }
    const int unlock = returnLevel(UnlockLevelOf(DataOr(playerData)));
    // The view bottom that would put the player's level in the middle of the screen. The button
    // stays hidden while the real view bottom lies strictly between the two offsets around it.
    nowLevelY = LevelY(unlock) - ViewHeight() * 0.5f;
    const float h = ViewBottom();
    const bool near = nowLevelY - BackToNowOffsetMin < h && h < nowLevelY + BackToNowOffsetMax;
    backToNowShown_ = !near;
    Show(BackToNow, !near);
}

void LevelMap::OnScrolled() {
    // Records the position handled, so LateUpdate stays quiet until the map moves again.
    Yaxis = map->Rect().anchoredPosition.y;
    UpdateBackToNow();
    const int visible = VisibleChapter(ViewBottom());
    if (visible == nowNumber) {
        return;
    }
    if (fadeRoutine_ != 0) {
        // An older fade must end before the images change roles, or it would keep writing alphas
        // and clear the handle of the new one.
        StopCoroutine(fadeRoutine_);
        fadeRoutine_ = 0;
    }
    // The names cross over here. Scrolling from chapter 3 to 4 gives nextNumber 3 and nowNumber 4,
    // while nowBackground holds picture 3 at full strength and nextBackground holds picture 4,
    // still invisible. The fade then swaps their strengths.
    nextNumber = nowNumber;
    nowNumber = visible;
    SetBackground(nowBackground, nextNumber, kBackgroundAlpha);
    SetBackground(nextBackground, nowNumber, 0.0f);
    for (int n = nowNumber - 1; n <= nowNumber + 1; ++n) {
        BuildChapter(n);
    }
    ShowOnlyChaptersAround(nowNumber);
    const int c0 = getChapter(UnlockLevelOf(DataOr(playerData)));
    // The mask is given a start value just when the view crosses the edge of the player's chapter.
    // With c0 = 5, going from 5 to 6 starts at 0 and darkens, and going from 6 to 5 starts at 120
    // and clears.
    if (nextNumber <= c0 && c0 < nowNumber) {
        SetAlpha255(BackgroundMask, 0.0f);
    } else if (nowNumber <= c0 && c0 < nextNumber) {
        SetAlpha255(BackgroundMask, kMaskAlpha);
    }
    if (IsActiveAndEnabled()) {
        fadeRoutine_ = StartCoroutine(BackgroundFade(nowNumber > c0));
    } else {
        // While the map is not active no fade is started, so the end values of BackgroundFade are
        // set at once.
        SetAlpha255(nowBackground, 0.0f);
        SetAlpha255(nextBackground, kBackgroundAlpha);
        SetAlpha255(BackgroundMask, nowNumber > c0 ? kMaskAlpha : 0.0f);
    }
}

void LevelMap::ShowOnlyChaptersAround(int chapterNumber) {
    // Only what can come into view is drawn: chapters are taller than any view.
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        if (blocks_[i] != nullptr) {
            const int n = static_cast<int>(i) + 1;
            // Keeps the given chapter and its direct neighbours: for 4 these are 3, 4 and 5.
            // Hidden blocks keep their nodes and come back without a rebuild.
            Show(blocks_[i], std::abs(n - chapterNumber) <= 1);
        }
    }
}

Routine LevelMap::BackgroundFade(bool beyond) {
    // From 200 down to 16 in steps of 8 takes about 23 frames. The two pictures add up to 200
    // throughout, as the second is worked out from the first after its step.
    while (Alpha255(nowBackground) > 16.0f) {
        SetAlpha255(nowBackground, Alpha255(nowBackground) - kFadeStep);
        SetAlpha255(nextBackground, kBackgroundAlpha - Alpha255(nowBackground));
        SetAlpha255(BackgroundMask, Alpha255(BackgroundMask) + (beyond ? kMaskStep : -kMaskStep));
        if (BackgroundMask != nullptr) {
            // SetAlpha255 stops at 255, so the mask needs its own ceiling of 120; it may already
            // be at 120 when a fade between two locked chapters begins.
            BackgroundMask->color.a = std::min(BackgroundMask->color.a, kMaskAlpha / 255.0f);
        }
        co_await NextFrame();
    }
    // The loop leaves a remainder, for example a mask near 110 after 23 steps of 4.8, so the exact
    // end values are set here. Clearing the handle lets Resting report true again.
    SetAlpha255(nowBackground, 0.0f);
    SetAlpha255(nextBackground, kBackgroundAlpha);
    SetAlpha255(BackgroundMask, beyond ? kMaskAlpha : 0.0f);
    fadeRoutine_ = 0;
}

void LevelMap::SetBackground(::Image* image, int chapterNumber, float alpha) {
    if (image == nullptr) {
        return;
    }
    const int count = static_cast<int>(ChapterBuilder::chapter.size());
    std::string path;
    // Callers pass chapter - 1, which is 0 for the first chapter; that gives an empty path and a
    // disabled image.
    if (chapterNumber >= 1 && chapterNumber <= count) {
        path = bgPath(chapterNumber);
    }
    // A missing picture leaves the image empty.
    const bool found = !path.empty() && Sprites::Find(path) != nullptr;
    image->sprite = found ? path : std::string();
    image->SetEnabled(found);
    image->color = Color::FromBytes(235, 235, 235);
    // Comes after the colour, because the assignment above replaces the alpha as well.
    SetAlpha255(image, alpha);
}

void LevelMap::FitBackgrounds() {
    const Rect canvas = RectLayout::CanvasRect();
    if (canvas.height == lastCanvasHeight_) {
        return;
    }
    lastCanvasHeight_ = canvas.height;
    // The pictures cover the screen whatever its shape, keeping theirs.
    const float width = std::max(canvas.width, canvas.height * 9.0f / 16.0f);
    // The 9:16 picture grows until both sides are covered. A canvas of 1080 by 2400 gives 1350 by
    // 2400, and one of 1600 by 1920 gives 1600 by about 2844.
    for (::Image* image : {nowBackground, nextBackground}) {
        if (image != nullptr) {
            image->GetNode().Rect().sizeDelta = {width, width * 16.0f / 9.0f};
        }
    }
}

void LevelMap::CenterToItem(Node* button) {
    if (button == nullptr || map == nullptr) {
        return;
    }
    const Vector2 local = RectLayout::WorldToLocalPoint(*map, RectLayout::WorldPosition(*button));
    const float buttonY = local.y + MapHeight() * 0.5f; // from the map's bottom
    // Aims to have the button four of its own heights above the view's lower edge, then lets
    // ClearOfBottomBar shift the place a little. SetViewBottom clamps the result at the map's
    // ends.
    SetViewBottom(ClearOfBottomBar(buttonY - 4.0f * RectLayout::Size(*button).y, button));
}

// Looks for a view bottom near `h` at which the bar's top edge does not cut through a button. It
// measures the buttons where they are now and works out where they would be for each candidate, so
// nothing moves during the search. `keep`, when given, must also lie fully above the bar.
float LevelMap::ClearOfBottomBar(float h, const Node* keep) const {
    if (map == nullptr || levelButtonCtrl == nullptr || map->Parent() == nullptr) {
        return h;
    }
    // In canvas units at the current scroll: the bar's top edge, and the spans of what it may cut.
    const float barTop = RectLayout::WorldRect(levelButtonCtrl->GetNode()).Max().y;
    const float now = ViewBottom();
    std::vector<std::pair<float, float>> spans;
    float keepBottom = 0.0f;
    for (const auto* registry : {&levelDic, &chapterDic}) {
        for (const auto& [number, button] : *registry) {
            // Built chapters out of view are hidden, but lie where they would show.
            if (button != nullptr) {
                const Rect rect = RectLayout::WorldRect(button->GetNode());
                // Its rings and markers reach past it.
                float bottom = rect.y;
                float top = rect.Max().y;
                for (const auto& child : button->GetNode().Children()) {
                    if (child->ActiveSelf()) {
                        const Rect part = RectLayout::WorldRect(*child);
                        bottom = std::min(bottom, part.y);
                        top = std::max(top, part.Max().y);
                    }
                }
                // A chapter button counts with the full height of its ring, whether or not a ring
                // is on it at the moment.
                if (registry == &chapterDic) {
                    const float middle = (rect.y + rect.Max().y) * 0.5f;
                    bottom = std::min(bottom, middle - kChapterRingHeight * 0.5f);
                    top = std::max(top, middle + kChapterRingHeight * 0.5f);
                }
                spans.emplace_back(bottom, top);
                if (&button->GetNode() == keep) {
                    // Takes the button's own lower edge without its rings and markers, so these
                    // may reach below the bar's top as far as this test goes.
                    keepBottom = rect.y;
                }
            }
        }
    }
    const float highest = std::max(0.0f, MapHeight() - ViewHeight());
    // The search starts from a place the view can reach; a wish beyond either end is pulled in
    // first.
    h = std::clamp(h, 0.0f, highest);
    const auto clear = [&](float candidate) {
        // Scrolling the view up by d moves everything down by d.
        const float d = candidate - now;
        if (keep != nullptr && keepBottom - d < barTop) {
            return false;
        }
        return std::none_of(spans.begin(), spans.end(), [&](const std::pair<float, float>& span) {
            // Both comparisons are strict, so a button that just touches the bar's edge counts as
            // clear.
            return span.first - d < barTop && span.second - d > barTop;
        });
    };
    // The nearest clear place within a header's height; the map's ends stop the view.
    constexpr float kStep = 5.0f;
    for (float step = 0.0f; step <= kHeaderHeight; step += kStep) {
        // Tries h, then h - 5, h + 5, h - 10 and so on. At equal distance the lower view bottom
        // wins.
        for (const float candidate : {h - step, h + step}) {
            if (candidate >= 0.0f && candidate <= highest && clear(candidate)) {
                return candidate;
            }
        }
    }
    // No clear place was found in reach, so the clamped wish is used although a button may be cut.
    return h;
}

// Works through the CanvasGroup and not through SetActive, which UpdateBackToNow uses for
// nearness. The two stay independent: an open panel makes the button invisible and untouchable
// while scrolling still updates its active state.
void LevelMap::setBackToNowActive(bool active) {
    if (BackToNow == nullptr) {
        return;
    }
    auto* group = BackToNow->GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = BackToNow->AddComponent<CanvasGroup>();
    }
    group->alpha = active ? 1.0f : 0.0f;
    group->blocksRaycasts = active;
}

void LevelMap::BackToNowClick() {
    const int target = std::max(1, returnLevel(UnlockLevelOf(DataOr(playerData))));
    // Built before the search, since a target with no entry in `levelDic` leaves the view where it
    // is.
    BuildChapter(getChapter(target));
    if (auto it = levelDic.find(target); it != levelDic.end()) {
        CenterToItem(&it->second->GetNode());
    }
}

void LevelMap::mapToLevelSelection(int chapterNumber) {
    const int unlock = UnlockLevelOf(DataOr(playerData));
    const int count = static_cast<int>(ChapterBuilder::chapter.size());
    // An earlier chapter is shown at its first level. The player's own chapter, a later one or an
    // invalid number falls through to the player's current level.
    if (chapterNumber >= 1 && chapterNumber <= count && chapterNumber < getChapter(unlock)) {
        BuildChapter(chapterNumber);
        const int first = startLevel[static_cast<std::size_t>(chapterNumber - 1)];
        if (auto it = levelDic.find(first); it != levelDic.end()) {
            CenterToItem(&it->second->GetNode());
        }
        return;
    }
    BackToNowClick();
}

// ---- Back from a level ----

void LevelMap::updateLevel(int unlock) {
    // Safe to repeat with the same `unlock`: the bar is refreshed, and the styling below runs just
    // for progress beyond `updatedLevel` and `updatedChapter`.
    CurrentGameData* data = DataOr(playerData);
    // A level entered without Play (a direct start) comes back to a map built now.
    if (!initSuccess) {
        GameManager& manager = *gameManager;
        // The total has to be known before the build, which picks the closing picture from it.
        if (manager.totalLevel <= 0 && data != nullptr) {
            manager.totalLevel = data->GameSettingData.TotalLevel;
        }
        InitLevelMap();
    }
    const auto& chapters = ChapterBuilder::chapter;
    const int count = static_cast<int>(chapters.size());
    const int total = gameManager->totalLevel;
    // 1. The map and its bar again.
    if (levelButtonCtrl != nullptr) {
        levelButtonCtrl->GetNode().SetActive(true);
    }
    // The setting decides from which level the quests show; without player data the limit is 6.
    const int questOpen = data != nullptr ? data->GameSettingData.QuestOpen : 6;
    Show(QuestButton, unlock >= questOpen);
    Show(DailyGiftButton, unlock > 10);
    if (strengthController != nullptr) {
        strengthController->ShowUpStrengthBarView(false);
    }
    if (moneyText != nullptr && data != nullptr) {
        moneyText->text = std::to_string(data->Money());
    }
    if (LevelMapParent != nullptr) {
        // Needed after a build just above too, because InitLevelMap leaves this parent hidden.
        LevelMapParent->SetActive(true);
    }
    if (cashInMapView != nullptr) {
        cashInMapView->ShowCash(CurrentGameData::IsWindfallUser());
    }
    const int a = getChapter(unlock);
    if (ChapterNumber != nullptr && a >= 1 && a <= count) {
        ChapterNumber->text = chapters[static_cast<std::size_t>(a - 1)].theme;
    }
    if (!initSuccess) {
        return;
    }
    // 2. A chapter reached since: its header loses the veil and gains the ring.
    LevelInit* maskedHeader = nullptr;
    if (updatedChapter < a) {
        BuildChapter(a);
        // The veil is looked at before the loop below calls Unveil, which takes it away. The
        // header is remembered just when it was still veiled, and this later allows the unlock
        // scene.
        if (auto it = chapterDic.find(a);
            it != chapterDic.end() && it->second->ImageMask != nullptr && it->second->ImageMask->ActiveSelf()) {
            maskedHeader = it->second;
        }
        // Covers each chapter passed since the last visit, so a jump from 2 to 4 handles 3 and 4.
        // Chapters without a header yet are skipped.
        for (int n = updatedChapter + 1; n <= a; ++n) {
            if (auto it = chapterDic.find(n); it != chapterDic.end()) {
                if (auto* bee = it->second->GetNode().GetComponentInParent<ChapterHeader>()) {
                    bee->Unveil();
                }
            }
        }
    }
    // 3. Levels done since, and the new current level.
    LevelInit* newLevel = nullptr;
    if (updatedLevel < unlock) {
        // Going from 9 to 12 marks 9, 10 and 11 as done and makes 12 the current one. Levels
        // without a button are skipped; their look is decided from the unlock level when their
        // chapter is built.
        for (int l = updatedLevel; l < unlock; ++l) {
            if (auto it = levelDic.find(l); it != levelDic.end()) {
                StyleDone(*it->second);
            }
        }
        if (unlock <= total) {
            if (auto it = levelDic.find(unlock); it != levelDic.end()) {
                newLevel = it->second;
                StyleCurrent(*newLevel);
            }
        }
    }
    // Each chapter the player reaches loses its veil once; the counters follow the player.
    updatedChapter = std::max(updatedChapter, a);
    // Taking the larger value means a call with a lower level does not turn the counters back and
    // replay the changes.
    updatedLevel = std::max(updatedLevel, unlock);
    UpdateBackToNow();
    // 4. The first chapter unlock plays once, on reaching level 11.
    if (maskedHeader != nullptr && newLevel != nullptr && unlock < total && unlock == 11) {
        // The steps above have already given header and level their final look. This puts the old
        // one back, with veil on, ring off and number hidden, so that UnlockRoutine can play the
        // change.
        Show(maskedHeader->ImageMask, true);
        Show(BtnAroundPar, false);
        if (newLevel->ImageNow != nullptr) {
            newLevel->ImageNow->GetNode().SetActive(false);
        }
        if (newLevel->Text != nullptr) {
            newLevel->Text->GetNode().SetActive(false);
        }
        // A temporary lock picture stands in for the hidden level picture until UnlockRoutine
        // hides it.
        Node* locked = Node::Create("ImageLocked", &newLevel->GetNode());
        locked->SetAsFirstSibling();
        locked->Rect().sizeDelta = {150.0f, 150.0f};
        auto* picture = locked->AddComponent<::Image>();
        picture->sprite = "Map/line_cp_02";
        picture->raycastTarget = false;
        // Where the player sees it: the header low in the view, the new level above it.
        SetViewBottom(ClearOfBottomBar(chapterYaxis[static_cast<std::size_t>(a - 1)] - ViewHeight() * 0.3f, nullptr));
        // The mask and the flag are set before the routine starts, and both are taken back at its
        // end.
        Show(mask, true);
        unlocking = true;
        StartCoroutine(UnlockRoutine(maskedHeader, newLevel, locked));
    }
}

// Plays the unlock in a fixed order: two seconds of lead-in, the veil fading out, the level
// popping in, two more seconds, then clean-up. The nodes passed in must stay alive for the whole
// time, because they are used again after each wait.
Routine LevelMap::UnlockRoutine(LevelInit* header, LevelInit* newLevel, Node* lockedImage) {
    Show(UnlockAniObject, true);
    co_await WaitSeconds(2.0);
    Node* effect = nullptr;
    if (unlockEffectPre1) {
        effect = unlockEffectPre1(&header->GetNode());
        effect->Rect().localScale = {1.22f, 1.22f};
    }
    sound->playMusic(27, 1.0f, false);
    auto* veil = header->ImageMask != nullptr ? header->ImageMask->GetComponent<::Image>() : nullptr;
    // Takes 8 units off each frame until 17 or less is left; a veil at 120 needs 13 frames. A
    // header without a veil image skips the wait.
    while (veil != nullptr && Alpha255(veil) > 17.0f) {
        SetAlpha255(veil, Alpha255(veil) - 8.0f);
        co_await NextFrame();
    }
    if (unlockEffectPre2) {
        unlockEffectPre2(lockedImage);
    }
    // The level's picture and number pop in.
    Node* picture = newLevel->ImageNow != nullptr ? &newLevel->ImageNow->GetNode() : nullptr;
    Node* number = newLevel->Text != nullptr ? &newLevel->Text->GetNode() : nullptr;
    const auto popIn = [](Node* node) -> Animator* {
        if (node == nullptr) {
            return nullptr;
        }
        node->SetActive(true);
        // The animator is added for this scene alone. It is kept in a member until the clean-up
        // destroys it.
        auto* animator = node->AddComponent<Animator>();
        animator->SetController(AnimatorTemplates::PulseOnTrigger());
        animator->SetTrigger("Play");
        return animator;
    };
    thisController = popIn(picture);
    thisController2 = popIn(number);
    if (veil != nullptr) {
        // Restores the veil's strength before hiding it, so it would not come back almost
        // transparent if shown again.
        veil->color = Color::FromBytes(0, 0, 0, 120);
    }
    Show(header->ImageMask, false);
    co_await WaitSeconds(2.0);
    Show(UnlockAniObject, false);
    Show(lockedImage, false);
    sound->playMusic(26, 1.0f, false);
    // Removed once the two seconds for the pulse are over, and the members are cleared so they do
    // not point at destroyed animators.
    for (Animator* animator : {thisController, thisController2}) {
        if (animator != nullptr) {
            animator->Destroy();
        }
    }
    thisController = thisController2 = nullptr;
    if (effect != nullptr) {
        effect->Destroy();
    }
    // The ring was hidden for the scene and returns last, together with the release of the mask
    // and the flag.
    Show(BtnAroundPar, true);
    Show(mask, false);
    unlocking = false;
    // The level is read again, as four seconds and more have passed since the start. The guide
    // follows just if it is still 11.
    if (UnlockLevelOf(DataOr(playerData)) == 11) {
        NewGuideCtrl* guide =
            newGuideCtrl != nullptr ? newGuideCtrl : Loop::Current().Root().GetComponentInChildren<NewGuideCtrl>(true);
        if (guide != nullptr) {
            guide->ShowDisplayDailyGuide(true);
        }
    }
}

// ---- Entering a level ----

void LevelMap::GetLevel(int levelNumber, Node* button) {
    // While an energy flight is under way further taps are dropped, so one entry cannot be paid
    // for twice.
    if (entering_) {
        return;
    }
    ChooseLevel(levelNumber);
    CurrentGameData* data = DataOr(playerData);
    SaveCurrentLevelData* saves = data != nullptr ? data->saveCurrentLevelData : nullptr;
    // Without a save store this is -1, which matches no level and so counts as no saved game.
    const int saved = saves != nullptr ? saves->GetSavedLevel() : -1;
    Log::Line(kTypeName, "level " + std::to_string(levelNumber) + ", saved game of level " + std::to_string(saved));
    // Replays and saved games start at once; a fresh try at the newest level costs energy.
    if (levelNumber != UnlockLevelOf(data) || saved == levelNumber) {
        // With 12 as the newest level, a tap on 5 comes here, and so does one on 12 if its game
        // was saved. A fresh 12 goes on to the energy step.
        if (strengthController != nullptr) {
            strengthController->HideStrengthBar(false);
        }
        EnterGame(levelNumber);
        return;
    }
    if (strengthController == nullptr) {
        EnterGame(levelNumber);
        return;
    }
    // Set before the call, because the callback clears it, and a callback that ran at once would
    // otherwise have its work undone.
    entering_ = true;
    const int entered = levelNumber;
    const bool spent = strengthController->TryUseStrength(
        button,
        [this, entered] {
            entering_ = false;
            EnterGame(entered);
        },
        1.0f, true);
    if (!spent) {
        // Energy was refused, so the flag is released and the next tap is heard. The chosen level
        // stays stored all the same.
        entering_ = false;
    }
}

// Records the choice in three places: the stored setting, this map's `level` and the game manager.
// OnEnable and OnDisable read the setting to find the chapter to rest on.
void LevelMap::ChooseLevel(int levelNumber) {
    // The map centres on the chosen level when the player comes back to it.
    SettingsStore::Shared().SetInt(CurrentGameData::NowLevel, levelNumber);
    level = levelNumber;
    gameManager->currentLevel = levelNumber;
}

// Enters a level directly, without the energy step of GetLevel, but still waits for an energy
// flight already under way.
void LevelMap::SelectLevel(int levelNumber) {
    if (entering_) {
        return;
    }
    ChooseLevel(levelNumber);
    EnterGame(levelNumber);
}

void LevelMap::EnterGame(int levelNumber) {
    // Cleared here as well, so each way into a level leaves the map ready for taps when it
    // returns.
    entering_ = false;
    sound->playMusic(18, 1.0f, false);
    if (LevelMapParent != nullptr) {
        LevelMapParent->SetActive(false);
    }
    if (levelButtonCtrl != nullptr) {
        levelButtonCtrl->GetNode().SetActive(false);
    }
    // The map is already hidden at this point. With no subscriber there is no level to start, so
    // no statistics are sent either.
    if (!SelectLevelEvent.HasSubscribers()) {
        return;
    }
    // The money is read and reported before the event is raised, so the figure is the one from
    // before subscribers can change it.
    CurrentGameData* data = DataOr(playerData);
    const std::string tab = std::to_string(levelNumber);
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_game_open", "", "1", tab);
    CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_coin_before",
                                                          data != nullptr ? std::to_string(data->Money()) : "0", "",
                                                          tab, true);
    SelectLevelEvent.Raise(levelNumber);
}
