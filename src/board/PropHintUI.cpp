/*
 * Reveals a word's letters one at a time in a jumbled order and keeps the panel that shows them in
 * place. The first reveal fixes the order in ShowLetter, and LettersRevealed then indexes both
 * that list and the slots. InitPropHintUI must run between words, since only a count of zero makes
 * a new order.
 */
#include "board/PropHintUI.h"

#include "board/TileCtrl.h"
#include "features/Sound.h"
#include "level/WordText.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/GameManager.h"

#include <algorithm>

PropHintUI::PropHintUI() {
    DefineOperation("PlayRevealSound", [this] { sound->playMusic(42, 1.0f, false); });
}

std::vector<std::string> PropHintUI::JumbleLetters(const std::vector<std::string>& letters) {
    std::vector<std::string> jumbled;
    int different = 0;
    for (const std::string& letter : letters) {
        // A repeat goes to the end and is not counted. For E, E, L the list is E, E when L
        // arrives, and L goes in at 0 or 1, giving L, E, E or E, L, E.
        if (std::find(jumbled.begin(), jumbled.end(), letter) != jumbled.end()) {
            jumbled.push_back(letter);
            continue;
        }
        different += 1;
        // Among the different letters so far, this one included; repeated letters stay behind them.
        const int at = Random::Range(0, different - 1);
        jumbled.insert(jumbled.begin() + at, letter);
    }
    return jumbled;
}

bool PropHintUI::ShowPropHintLetter(const std::vector<TileCtrl*>& tiles) {
    if (LettersRevealed >= kMaxLetters) {
        return false;
    }
    // Later calls for the same word ignore their tiles and go on through this order.
    if (LettersRevealed == 0) {
        std::vector<std::string> letters;
        for (const TileCtrl* tile : tiles) {
            letters.push_back(WordText::ToUpper(tile->letter));
        }
        ShowLetter = JumbleLetters(letters);
    }
    // A two-letter word stops here on the third call, before the panel, the sound or the count is
    // touched.
    if (static_cast<std::size_t>(LettersRevealed) >= ShowLetter.size() ||
        static_cast<std::size_t>(LettersRevealed) >= PropHintLetter.size()) {
        return false;
    }
    if (panel != nullptr) {
        panel->SetActive(true);
    }
    Invoke("PlayRevealSound", kSoundDelaySeconds);
    ShowSlot(LettersRevealed, ShowLetter[static_cast<std::size_t>(LettersRevealed)]);
    LettersRevealed += 1;
    return true;
}

void PropHintUI::ShowSlot(int index, const std::string& letter) {
    Node* slot = PropHintLetter[static_cast<std::size_t>(index)];
    if (slot == nullptr) {
        return;
    }
    slot->SetActive(true);
    if (auto* text = slot->GetComponentInChildren<Text>(true)) {
        text->text = WordText::ShownUpper(letter);
    }
}

void PropHintUI::InitPropHintUI() {
    LettersRevealed = 0;
    if (panel == nullptr) {
        return;
    }
    if (gameManager->languageType == 4) {
        // Until PlaceBelow has run, placedY_ is infinity, so the minimum is the Bible position
        // itself.
        panel->Rect().anchoredPosition = {kBiblePosition.x, std::min(kBiblePosition.y, placedY_)};
    }
    if (panel->ActiveSelf()) {
        panel->SetActive(false);
        for (Node* slot : PropHintLetter) {
            if (slot != nullptr) {
                slot->SetActive(false);
            }
        }
    }
}

void PropHintUI::PlaceBelow(float top) {
    if (panel == nullptr || panel->Parent() == nullptr) {
        return;
    }
    const Rect now = RectLayout::WorldRect(*panel);
    const float scale = RectLayout::WorldScale(*panel->Parent()).y;
    Vector2& position = panel->Rect().anchoredPosition;
    // The gap is in canvas units and the anchored position in the parent's, hence the division.
    // With y at -400, the panel's top edge at 300, `top` 200 and scale 2, the result is -400 +
    // -100 / 2 = -450; the Bible edition would then use -520, the lower one.
    placedY_ = position.y + (top - (now.y + now.height)) / (scale > 0.0f ? scale : 1.0f);
    position.y = gameManager->languageType == 4 ? std::min(kBiblePosition.y, placedY_) : placedY_;
}
