// Driver op and state of the Bible edition's verse book.
#include "app/SimOps.h"

#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/headless/SimDriver.h"
#include "progression/BibleManager.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

using nlohmann::json;

namespace {
bool Shown(const Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}
std::string TextOf(const Text* text) {
    return text != nullptr ? text->text : std::string();
}
} // namespace

void AddBibleOps(SimDriver& driver, Loop& loop, GameManager& manager) {
    // {"op":"open-verse-book"}: what a Bible button does (the book opens at the newest verse).
    driver.AddOp("open-verse-book", [&loop, &manager](const json&) {
        auto* book = loop.Root().GetComponentInChildren<BibleManager>(true);
        if (book == nullptr) {
            throw DriverError("there is no verse book: the Bible edition has one (--language-type 4)");
        }
        if (manager.UnlockLevel() <= 1) {
            throw DriverError("no verse to read yet: win a level first");
        }
        book->ShowContent();
        return json{{"open", book->IsOpen()}};
    });
    // "verseBook": null outside the Bible edition; else whether it is open, the front page (its
    // level, book, reference and text), which arrows are active, whether a page is turning,
    // and the reminder dot.
    driver.AddStateKey("verseBook", [&loop, &manager]() -> json {
        const auto* book = loop.Root().GetComponentInChildren<BibleManager>(true);
        if (book == nullptr) {
            return nullptr;
        }
        json state{{"open", book->IsOpen()},
                   {"remindDot", book->playerData != nullptr && !book->playerData->PropPointClicked},
                   {"opened", book->count}};
        if (!book->IsOpen()) {
            return state;
        }
        state["page"] = book->curLevel;
        state["newest"] = manager.UnlockLevel() - 1;
        if (const VersePaperView* front = book->PageView(1)) {
            state["level"] = front->shownLevel;
            state["book"] = TextOf(front->chapterBookText);
            state["number"] = TextOf(front->chapterNumberText);
            state["text"] = TextOf(front->verseText);
            state["fontSize"] = front->verseText != nullptr ? front->verseText->fontSize : 0;
        }
        state["previous"] = Shown(book->PreButtons[0]);
        state["next"] = Shown(book->NextButtons[0]);
        state["buttons"] = Shown(book->UIPanel);
        state["turning"] = Shown(book->BlockPanel);
        return state;
    });
}
