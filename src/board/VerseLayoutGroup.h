#pragma once

#include "board/SolvedWordFlowLayout.h"
#include "platform/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Node;
class Text;
struct LevelSession;
struct VerseSetting;

// The Bible edition's verse line above the board: the level's verse as
// tokens in reading order, its theme words blank boxes until found. Tokens
// are made once and reused from level to level.
class VerseLayoutGroup : public SolvedWordFlowLayout {
public:
    static constexpr const char* kTypeName = "VerseLayoutGroup";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr Vector2 kParkedPosition{-3000.0f, 245.0f};
    // Under the theme caption.
    static constexpr Vector2 kOpenPosition{0.0f, -298.0f};
    // The margin under the last row; the reference, when there is one, adds its height.
    static constexpr float kBottomPadding = 14.0f;

    // Makes one verse token under the parent; it carries a text and a SolveWordUI.
    std::function<Node*(Node* parent)> VerseWordPre;
    std::vector<Node*> VerseWordList;
    // The verse's reference ("John 8:32") under its last row.
    Text* ReferenceText = nullptr;
    // The verses the reference comes from; the verse asset, loaded at the first verse, when not set.
    const VerseSetting* verseSettingData = nullptr;

    VerseLayoutGroup();
    ~VerseLayoutGroup() override;

    // Sets the line up for the running level, from the level controller's found and remaining words.
    // The running level's words (the level controller's), which InitVerse() lays the verse out with.
    const LevelSession* levelSession = nullptr;
    void InitVerse();
    void InitVerse(const std::vector<std::string>& solvedWords, const std::vector<std::string>& remainedWords);
    // The first token that reads as the word (upper case), or none.
    Node* ReviewSolvedWord(const std::string& word) const;
    // Brings the line on screen after the level's first collapse (Bible edition).
    void FinishBeginAnim();

    // The font size of a verse of `tokens` tokens.
    static int FontSizeFor(int tokens);
    // A token as a word: upper case, without the spaces and punctuation around it ("Day," reads "DAY").
    static std::string TokenWord(std::string_view token);
    // "Book chapter:verse" of the verse of `level`; empty when there is none.
    std::string ReferenceFor(int level);

    void SetLayout() override;

private:
    void ResetVerseWord();
    void AddVerseWord();
    void ScaleFont(int count);
    Routine RemoveSpace();
    int shownTokens_ = 0;
    std::unique_ptr<VerseSetting> ownVerses_;
};
