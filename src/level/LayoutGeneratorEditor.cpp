// The level editor's steps of the layout generator: building a layout word
// by word, undoing a step, moving a word, and resetting.
#include "level/LayoutGenerator.h"
#include "level/WordText.h"
#include "platform/Log.h"

#include <algorithm>

namespace {
int LengthOf(const ThemeWordObject& word) {
    return WordText::Length(word.word);
}
} // namespace

// Prepares the working layout for the editor, either from the stored letters or with just the
// first word laid. Both ways end in SaveWordMap, so the record's letterList is rewritten as well.
void LayoutGenerator::InitialThemeWordList() {
    LevelRecord& record = *target;
    ResetLayouts();
    insertionOrder_.clear();
    canUndo_ = false;
    Log::Line(kTypeName, std::to_string(record.totalLetter) + " : " + std::to_string(record.letterList.size()));
    const int columns = Columns();
    // A list of exactly totalLetter letters counts as a finished layout. Stored rows are ignored
    // when the stacks are filled, so the letters of a column must come from the bottom up.
    // insertionOrder_ stays empty, because the list does not tell it.
    if (record.totalLetter == static_cast<int>(record.letterList.size())) {
        record.finished = true;
        for (const LetterObject& letter : record.letterList) {
            if (letter.position.x < 0 || letter.position.x >= columns) {
                Log::Line(kTypeName, "a stored letter stands outside the board; it is left out");
                continue;
            }
            letterObjectList[static_cast<std::size_t>(letter.position.x)].push_back(letter);
            letterObjectListTem[static_cast<std::size_t>(letter.position.x)].push_back(letter);
        }
        SaveWordMap();
        return;
    }
    // A partly filled list is not continued: the first word is laid alone and replaces the old
    // letters.
    themeWordListLocal = &record.themeWordList;
    currentIndex = 0;
    if (record.themeWordList.empty() || columns < 1) {
        SaveWordMap();
        return;
    }
    ThemeWordObject& word = record.themeWordList[0];
    const std::u16string text = WordText::ToUtf16(word.word);
    const int length = static_cast<int>(text.size());
    int start = record.firstWordPos.x;
    // On 8 columns, a 5-letter word stored at column 4 would need 9, so it moves to 0. A word
    // wider than the board always ends up at 0 too, which matches the column it stands in.
    if (start < 0 || start + length > columns) {
        start = 0;
    }
    // A word wider than the board stands in column 0 instead of running off it.
    const bool vertical = length > columns;
    for (int i = 0; i < length; ++i) {
        if (vertical) {
            InsertLetter(0, i, text[static_cast<std::size_t>(i)], word.wordIndex, i == 0);
        } else {
            InsertLetter(start + i, 0, text[static_cast<std::size_t>(i)], word.wordIndex, i == 0);
        }
    }
    insertionOrder_.push_back(word.wordIndex);
    SaveWordMap();
    currentIndex = 1;
    lastWordFirstLetterPos = {start, 0};
    lastWordVertical = vertical;
}

void LayoutGenerator::AutoBuild() {
    // These are the conditions under which InsertWord does its work. Without them it would return
    // without advancing currentIndex and the loop would not end. The result stays in the working
    // layout until SaveWordMap is called.
    while (themeWordListLocal != nullptr && currentIndex < static_cast<int>(themeWordListLocal->size()) &&
           !letterObjectListTem.empty()) {
        InsertWord();
    }
}

bool LayoutGenerator::Undo() {
    // One step back only: the snapshot holds the layout before the last insertion.
    if (!canUndo_ || themeWordListLocal == nullptr || currentIndex < 1) {
        return false;
    }
    canUndo_ = false;
    const int old = currentIndex;
    currentIndex -= 1;
    lastWordFirstLetterPos = lastWordFirstLetterPosTem;
    // old - 1 is the word taken back, so old - 2 is the one before it.
    lastWordVertical = old >= 2 && (*themeWordListLocal)[static_cast<std::size_t>(old - 2)].vertical;
    letterObjectListTem = CopyList(letterObjectList);
    insertionOrder_ = insertionOrderSnapshot_;
    return true;
}

void LayoutGenerator::BackToLastStep() {
    Undo();
}

// Takes the last word back and inserts it again. changPosIndex still holds its old column, so a
// vertical word under a horizontal one moves to the next column.
void LayoutGenerator::ChangePos() {
    if (!Undo()) {
        return;
    }
    changPosMode = true;
    InsertWord();
}

void LayoutGenerator::InsertToSeparate() {
    const int columns = Columns();
    // The columns are shifted right by one below, which would push letters in the last column off
    // the board.
    if (columns < 1 || static_cast<int>(letterObjectListTem.size()) != columns || CountAt(columns - 1) > 0) {
        return;
    }
    if (themeWordListLocal == nullptr || currentIndex < 1 ||
        currentIndex > static_cast<int>(themeWordListLocal->size())) {
        return;
    }
    // Undo has not run yet, so the word to move is at currentIndex - 1. Its height is checked
    // first because a refusal after Undo would leave the word taken off the board.
    const int length = LengthOf((*themeWordListLocal)[static_cast<std::size_t>(currentIndex - 1)]);
    if (length > Rows()) {
        Log::Line(kTypeName, "the word is taller than the board; it cannot stand in a column of its own");
        return;
    }
    if (!Undo()) {
        return;
    }
    ThemeWordObject& word = (*themeWordListLocal)[static_cast<std::size_t>(currentIndex)];
    word.vertical = true;
    LevelRecord& record = *target;
    if (word.wordIndex >= 0 && word.wordIndex < static_cast<int>(record.themeWordList.size())) {
        record.themeWordList[static_cast<std::size_t>(word.wordIndex)].vertical = true;
    }
    if (insertToSeparateIndex < 0 || insertToSeparateIndex >= columns) {
        insertToSeparateIndex = 0;
    }
    // Runs from the right so that no stack is overwritten before it has moved. With 5 columns and
    // index 2, column 3 goes to 4 and 2 to 3, while 0 and 1 stay.
    for (int x = columns - 1; x > insertToSeparateIndex; --x) {
        auto& column = letterObjectListTem[static_cast<std::size_t>(x)];
        column = std::move(letterObjectListTem[static_cast<std::size_t>(x - 1)]);
        for (LetterObject& letter : column) {
            letter.position.x = x;
        }
    }
    letterObjectListTem[static_cast<std::size_t>(insertToSeparateIndex)].clear();
    currentWord = WordText::ToUtf16(word.word);
    if (word.reverse) {
        currentWord = Reverse(currentWord);
    }
    const int first = FirstLetterIndex();
    for (int i = 0; i < static_cast<int>(currentWord.size()); ++i) {
        InsertLetter(insertToSeparateIndex, i, currentWord[static_cast<std::size_t>(i)], word.wordIndex, i == first);
    }
    insertionOrder_.push_back(word.wordIndex);
    // No new snapshot is needed: the old one still shows the layout before this word was first
    // inserted. The step can therefore be undone or repeated, and a repeat uses the next column.
    canUndo_ = true;
    ++currentIndex;
    insertToSeparateIndex = insertToSeparateIndex + 1 >= columns ? 0 : insertToSeparateIndex + 1;
    lastWordVertical = true;
}

void LayoutGenerator::ResetWordMap() {
    currentIndex = 0;
    letterObjectList.clear();
    letterObjectListTem.clear();
    ClearTiles();
    // Must be emptied before InitialThemeWordList compares its size with totalLetter, or a
    // finished layout would be loaded again.
    target->letterList.clear();
    InitialThemeWordList();
}

// Shows the word at currentIndex, the next to be inserted, and blanks the fields once the list is
// used up. The steps above do not call this themselves, so it has to run after them.
void LayoutGenerator::UpdateWordInfoUI() {
    if (themeWordListLocal != nullptr && currentIndex >= 0 &&
        currentIndex < static_cast<int>(themeWordListLocal->size())) {
        const ThemeWordObject& word = (*themeWordListLocal)[static_cast<std::size_t>(currentIndex)];
        NextWord = word.word;
        ReverseT = word.reverse;
        VerticalT = word.vertical;
    } else {
        NextWord.clear();
        ReverseT = false;
        VerticalT = false;
    }
}
