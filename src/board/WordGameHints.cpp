// The level controller's hint tools: the tip, the shuffle and the prop hint.
#include "board/ButtonCtrl.h"
#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"

#include <algorithm>

namespace {
// Spends the player's hint tools on the running board. A press first checks that a tool or enough
// coins are there, then hands over to the button's effect on the interface panel; the tip's letter
// itself is lit later, by tipsShow. The tip and the prop hint share one word in tipsLetters, with
// tipsLetterCount as the number of its letters already lit. A shuffle replaces the whole board, so
// KeptTipPlaces and ShowKeptTips carry the lit letters over to the new layout.
constexpr double kGuideShuffleDelaySeconds = 0.2;

void Play(Sound& sound, int clip) {
    sound.playMusic(clip, 1.0f, false);
}
} // namespace

void WordGame::RemindBuyCoin() {
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->DisplayRemindBuyCoinPanel(true);
    }
}

void WordGame::PressTipsTool() {
    if (playerData == nullptr || grid == nullptr) {
        return;
    }
    const CurrentGameData& data = *playerData;
    // When a video can be played the press goes on even with no tools and too few coins. Otherwise
    // 0 tools and 50 coins against a price of 100 bring up the reminder.
    if (!ButtonCtrl::canPlayVideo && data.TipsToolCount() <= 0 && data.Money() < data.GameSettingData.TipsPrice) {
        RemindBuyCoin();
        return;
    }
    // The word is picked only while none of its letters is lit. Picking again later would leave
    // tipsLetterCount counting letters of another word.
    if (tipsLetterCount == 0) {
        tipsLetters = grid->FindTipsLetter();
        if (tipsLetters.empty()) {
            return;
        }
    }
    // A word whose letters all glow already: further presses do nothing and cost nothing.
    if (tipsLetterCount < static_cast<int>(tipsLetters.size())) {
        playerData->AchievementEvent("05tips", 0, 0, 0);
        AnalyticsSdk::Design("propTips");
        Play(*sound, 2);
        if (uiPanelCtrl != nullptr) {
            uiPanelCtrl->DisplayButtonEffect(0);
        }
    }
}

// Lights the letter at index tipsLetterCount, then counts it: with 2 letters of a five-letter word
// lit, index 2 is next and the count becomes 3. At 5 no further letter lights, though the sound
// and the interface refresh still happen.
void WordGame::tipsShow() {
    Play(*sound, 14);
    if (grid == nullptr) {
        return;
    }
    // The board may have changed while a video played: the letter comes from the straight word of now.
    if (tipsLetters.empty()) {
        tipsLetters = grid->FindTipsLetter();
        tipsLetterCount = 0;
    }
    if (tipsLetterCount < static_cast<int>(tipsLetters.size())) {
        const Vector2Int at = tipsLetters[static_cast<std::size_t>(tipsLetterCount)]->posIndex;
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. The list is indexed by x first, then y.
        if (at.x >= 0 && static_cast<std::size_t>(at.x) < grid->tileList.size() && at.y >= 0 &&
            static_cast<std::size_t>(at.y) < grid->tileList[static_cast<std::size_t>(at.x)].size()) {
            grid->tileList[static_cast<std::size_t>(at.x)][static_cast<std::size_t>(at.y)]->HintSelect(true);
        }
        tipsLetterCount += 1;
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->UpdateUI();
    }
}

void WordGame::Shuffle() {
    if (playerData == nullptr || grid == nullptr) {
        return;
    }
    CurrentGameData& data = *playerData;
    if (data.ResetToolCount() <= 0 && data.Money() < data.GameSettingData.ResetPrice) {
        RemindBuyCoin();
        return;
    }
    // With no words left there is nothing to lay out, so the press ends before the button effect.
    if (session.remainingThemeWords.empty()) {
        return;
    }
    AnalyticsSdk::Design("propShuffle");
    data.AchievementEvent("04shuffle", 0, 0, 0);
    if (BlockPanel != nullptr) {
        BlockPanel->SetActive(true);
    }
    Play(*sound, 2);
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->DisplayButtonEffect(1);
    }
    // Only starts the rebuild; the new tiles come half a second later, so the steps below must not
    // count on them.
    StartRebuild();
    if (propHintUI != nullptr) {
        propHintUI->InitPropHintUI();
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->UpdateUI();
    }
}

std::vector<Vector2Int> WordGame::KeptTipPlaces(const std::vector<LetterObject>& letters) const {
    std::vector<Vector2Int> places;
    const auto& remain = session.remainingThemeWords;
    const auto word = std::find_if(remain.begin(), remain.end(),
                                   [this](const ThemeWordObject& theme) { return theme.word == keptTipWord_; });
    // No places come back when nothing was lit or when the word has been found since.
    if (keptTipCount_ <= 0 || word == remain.end()) {
        return places;
    }
    // The indices point into `letters`, in the order the word is read, so a count of 2 gives the
    // places of its first two letters.
    for (const std::size_t i : GridBuilder::WordInReadingOrder(letters, word->wordIndex)) {
        if (static_cast<int>(places.size()) == keptTipCount_) {
            break;
        }
        places.push_back(letters[i].position);
    }
    return places;
}

void WordGame::ShowKeptTips(const std::vector<Vector2Int>& places) {
    std::vector<TileCtrl*> glowing;
    for (const Vector2Int place : places) {
        if (TileCtrl* tile = grid->TileAt(place); tile != nullptr && !tile->removed) {
            tile->HintSelect(true);
            // A letter the player paid to see is not hidden again behind a question mark.
            if (tile->questionMark) {
                grid->UncoverTile(tile);
            }
            glowing.push_back(tile);
        }
    }
    // Emptied first, so that if no word fits the glowing tiles, the next press picks a word
    // afresh.
    tipsLetters.clear();
    tipsLetterCount = 0;
    if (glowing.empty()) {
        return;
    }
    // The next tip goes on with the word whose first letters glow: its own tiles, or the straight
    // word they were read as.
    const auto goOnWith = [&](std::vector<TileCtrl*> word) {
        const auto lit = static_cast<std::ptrdiff_t>(glowing.size());
        // The places may come in any order, so the word's first letters are compared as a set:
        // glowing A and L fit a word starting L, A. The size test comes first because `begin() +
        // lit` must stay inside the word.
        if (word.size() < glowing.size() || !std::is_permutation(word.begin(), word.begin() + lit, glowing.begin())) {
            return false;
        }
        tipsLetters = std::move(word);
        tipsLetterCount = static_cast<int>(lit);
        return true;
    };
    if (!goOnWith(grid->WordTiles(glowing.front()->wordIndex))) {
        goOnWith(grid->FindTipsLetter());
    }
}

void WordGame::NewGuideShuffle() {
    StartCoroutine(NewGuideShuffleIE());
}

Routine WordGame::NewGuideShuffleIE() {
    // Shuffle makes its checks after the wait, on the state of that moment. A level started in
    // between stops this routine.
    co_await WaitSeconds(kGuideShuffleDelaySeconds);
    Shuffle();
}

void WordGame::PressPropHintTool() {
    Play(*sound, 2);
    if (playerData == nullptr || grid == nullptr) {
        return;
    }
    const CurrentGameData& data = *playerData;
    // Either of the two allowances is enough; coins count only when both are used up.
    if (data.PropHintToolCountD() <= 0 && data.PropHintToolCountL() <= 0 &&
        data.Money() < data.GameSettingData.PropHintPrice) {
        RemindBuyCoin();
        return;
    }
    if (tipsLetterCount == 0) {
        tipsLetters = grid->FindTipsLetter();
        if (tipsLetters.empty()) {
            return;
        }
    }
    // The button effect follows only when a letter was really shown.
    if (propHintUI != nullptr && propHintUI->ShowPropHintLetter(tipsLetters)) {
        if (uiPanelCtrl != nullptr) {
            uiPanelCtrl->DisplayButtonEffect(2);
            uiPanelCtrl->UpdateUI();
        }
    }
}

void WordGame::NewPropHintTool() {
    PressPropHintTool();
    if (playerData != nullptr) {
        // Set after the press, not added to, so the two allowances end at these values whatever
        // they were before.
        playerData->SetPropHintToolCountD(ButtonCtrl::kPropHintDaily);
        playerData->SetPropHintToolCountL(1);
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->UpdateUI();
    }
}
