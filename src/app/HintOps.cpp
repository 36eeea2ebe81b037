// The hint tools in the driver's snapshot: the glowing tiles, the prop hint's
// letters and whether the tip offers a video.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/ButtonCtrl.h"
#include "board/GridBuilder.h"
#include "board/PropHintUI.h"
#include "board/SolvedWordFlowLayout.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/headless/SimDriver.h"

using nlohmann::json;

namespace {
// The found words whose chips the open prop-hint panel lies over.
json CoveredWords(const WordGame& game, const Node* panel, bool shown) {
    json words = json::array();
    // The grid is used unchecked here; Hints returns before this call when there is none.
    const SolvedWordFlowLayout* list = game.grid->solvedWordLayout;
    if (!shown || panel == nullptr || list == nullptr) {
        return words;
    }
    // Chips and panel have different parents, so they are compared in world coordinates.
    const Rect over = RectLayout::WorldRect(*panel);
    // The chips and their words are parallel lists matched by index, so the walk stops at the
    // shorter one.
    for (std::size_t i = 0; i < list->SolvedWordList.size() && i < list->SolvedWordListString.size(); ++i) {
        const Node* chip = list->SolvedWordList[i];
        if (chip->ActiveInHierarchy() && RectLayout::WorldRect(*chip).Overlaps(over)) {
            words.push_back(list->SolvedWordListString[i]);
        }
    }
    return words;
}

json Hints(WordGame& game) {
    // Outside a running level the whole entry is null, which differs from a level with nothing
    // glowing, where the arrays are empty.
    if (game.InGameCanvas == nullptr || !game.InGameCanvas->ActiveInHierarchy() || game.grid == nullptr) {
        return nullptr;
    }
    json glowing = json::array();
    for (const auto& stack : game.grid->tileList) {
        for (const TileCtrl* tile : stack) {
            if (tile->GetNode().ActiveInHierarchy() && tile->HintSelected) {
                glowing.push_back({{"column", tile->posIndex.x}, {"row", tile->posIndex.y}, {"letter", tile->letter}});
            }
        }
    }
    json letters = json::array();
    json covers = json::array();
    bool shown = false;
    int revealed = 0;
    // Without a prop hint the defaults stand: not shown, 0 and two empty arrays.
    if (const PropHintUI* propHint = game.propHintUI) {
        revealed = propHint->LettersRevealed;
        shown = propHint->panel != nullptr && propHint->panel->ActiveInHierarchy();
        for (const Node* slot : propHint->PropHintLetter) {
            // Slots count only while the panel is visible. A slot without a text still adds "", so
            // the list keeps one entry per active slot.
            if (shown && slot != nullptr && slot->ActiveSelf()) {
                const auto* text = slot->GetComponentInChildren<Text>(true);
                letters.push_back(text != nullptr ? text->text : "");
            }
        }
        covers = CoveredWords(game, propHint->panel, shown);
    }
    // Two counts are easily confused: "revealed" is the game's tipsLetterCount, while the local
    // variable of that name goes out as "reviewed".
    return json{
        {"glowing", std::move(glowing)},
        {"revealed", game.tipsLetterCount},
        {"propHint",
         {{"shown", shown}, {"letters", std::move(letters)}, {"reviewed", revealed}, {"covers", std::move(covers)}}},
        {"canPlayVideo", ButtonCtrl::canPlayVideo}};
}
} // namespace

void AddHintOps(SimDriver& driver, GameApp& app) {
    // Builds the level screen if needed. The callback keeps a reference to it and reads it afresh
    // on each call, so the screen must outlive the callback's use.
    WordGame& game = app.LevelScreen();
    driver.AddStateKey("hints", [&game] { return Hints(game); });
}
