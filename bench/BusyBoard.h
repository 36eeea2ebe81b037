#pragma once

// The level screen in the headless loop with a full 7 x 8 board whose tiles
// can all be set falling at once: the scene the board benchmarks measure.
#include "BenchGame.h"

#include "app/SimOps.h"
#include "board/GridBuilder.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "progression/CurrentGameData.h"

#include <string>
#include <vector>

class BusyBoard : public BenchGame {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 8;

    BusyBoard() {
        OpenLevel(*app, 1);
        UseFullBoard();
        app->GetLoop().AdvanceSeconds(4.0);
    }

    GridBuilder& Grid() { return *app->LevelScreen().grid; }

    // Every tile starts falling from some rows up, as after a large word.
    void StartAllFalling() {
        int count = 0;
        for (auto& stack : Grid().tileList) {
            for (TileCtrl* tile : stack) {
                tile->GetNode().Rect().anchoredPosition.y = tile->RestY() + 600.0f;
                tile->UpdateData();
                count += 1;
            }
        }
        Grid().tilesCollapseY = count;
        Grid().FinishVerticalCol = false;
        Grid().collapsePending = true;
    }
    bool AnyFalling() {
        for (auto& stack : Grid().tileList) {
            for (TileCtrl* tile : stack) {
                if (tile->updatePos) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    // 56 letters and six theme words; only the last lies in a line, upwards at the top of the last
    // column, so the search reads nearly every line before it finds it.
    static void UseFullBoard() {
        LevelRecord& record = CurrentGameData::gameData;
        record.mapSize = {kColumns, kRows};
        record.themeWordList.clear();
        const std::vector<std::string> words{"PLANET", "GARDEN", "BRIDGE", "CASTLE", "FOREST", "MARKET"};
        for (std::size_t i = 0; i < words.size(); ++i) {
            record.themeWordList.push_back({words[i], false, false, static_cast<int>(i)});
        }
        record.letterList.clear();
        const std::u16string letters = u"QWXZJVKQYXZWJVKQXZYWJKVQ";
        for (int x = 0; x < kColumns; ++x) {
            for (int y = 0; y < kRows; ++y) {
                LetterObject letter;
                letter.letter = letters[static_cast<std::size_t>(x * 3 + y) % letters.size()];
                if (x == kColumns - 1 && y >= 2) {
                    letter.letter = u"MARKET"[y - 2];
                }
                letter.position = {x, y};
                letter.wordIndex = (x + y) % 6;
                letter.firstLetter = y == 0;
                record.letterList.push_back(letter);
            }
        }
        CurrentGameData::themeWordListRemain = record.themeWordList;
    }
};
