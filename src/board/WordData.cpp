/*
 * Loads and answers from the word lists that decide what a swiped word is worth. InitData empties
 * everything and starts LoadWordData, which reads the dictionary, then the earned bonus words, and
 * last squares their number with the count in the settings store. While the game runs, a new bonus
 * word goes to the file first and only then into memory. existExtraWords keeps the order and the
 * count, existExtraSet_ answers lookups, and both are filled together.
 */
#include "board/WordData.h"

#include "board/WordGame.h"
#include "level/WordText.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/Utf8.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <memory>
#include <optional>

namespace {
// A word as the game writes it: whole UTF-8 characters, no control characters.
bool IsPlainText(std::string_view word) {
    std::size_t at = 0;
    while (at < word.size()) {
        const char32_t code = Utf8::Next(word, at);
        // U+FFFD is Unicode's replacement character, so a line holding it is refused as well as
        // one with broken bytes. A space (0x20) is allowed, a tab is not.
        if (code == 0xFFFD || code < 0x20 || code == 0x7F) {
            return false;
        }
    }
    return true;
}

bool IsUrl(std::string_view path) {
    return path.find("://") != std::string_view::npos;
}

// Shared by the loading routine and the HTTP callback. Both hold it through a shared_ptr, so a
// reply that comes after the routine was stopped still writes to live memory.
struct Fetch {
    bool done = false;
    HttpResponse response;
};
} // namespace

WordData::WordData() {
    DefineOperation("LoadWordData", [this] { loadRoutine_ = StartCoroutine(LoadWordData()); });
}

std::filesystem::path WordData::ExtraWordFile() {
    return Files::PrivateFolder() / kExtraWordFileName;
}

std::string WordData::DictionaryPath() {
    return (Files::ShippedFolder() / (GameManager::Instance().getLanguageTypePath() + "_Dic.txt")).string();
}

void WordData::InitData() {
    // A load still under way is stopped before the lists are emptied; otherwise it could go on to
    // fill them beside the new one.
    if (loadRoutine_ != 0) {
        StopCoroutine(loadRoutine_);
        loadRoutine_ = 0;
    }
    wordsMap.Clear();
    existExtraWords.clear();
    existExtraSet_.clear();
    loaded_ = false;
    started_ = true;
    CallOperation("LoadWordData");
}

Routine WordData::LoadWordData() {
    const std::string path = DictionaryPath();
    std::optional<std::string> text;
    if (IsUrl(path)) {
        auto fetch = std::make_shared<Fetch>();
        HttpClient::Shared().Get(path, [fetch](const HttpResponse& response) {
            fetch->response = response;
            fetch->done = true;
        });
        // The predicate holds a plain pointer: the frame's `fetch` keeps the state alive.
        const Fetch* pending = fetch.get();
        co_await WaitUntil([pending] { return pending->done; });
        if (fetch->response.ok) {
            text = std::move(fetch->response.body);
        } else {
            Log::Line(kTypeName, "dictionary " + path + " could not be fetched: " + fetch->response.error);
        }
    } else {
        text = Files::ReadText(path);
        if (!text) {
            Log::Line(kTypeName, "dictionary " + path + " cannot be read; no word is a bonus word");
        }
    }
    // Without a dictionary the load ends here: loaded_ stays false and the earned words are not
    // read.
    if (!text) {
        co_return;
    }
    ProcessWordSource(std::move(*text));

    const std::string extraPath = ExtraWordFile().string();
    std::optional<std::string> extra;
    if (IsUrl(extraPath)) {
        auto fetch = std::make_shared<Fetch>();
        HttpClient::Shared().Get(extraPath, [fetch](const HttpResponse& response) {
            fetch->response = response;
            fetch->done = true;
        });
        // The predicate holds a plain pointer: the frame's `fetch` keeps the state alive.
        const Fetch* pending = fetch.get();
        co_await WaitUntil([pending] { return pending->done; });
        if (fetch->response.ok) {
            extra = std::move(fetch->response.body);
        }
    } else {
        std::error_code error;
        if (!std::filesystem::exists(extraPath, error)) {
            // A missing file is the normal state before the first bonus word. The credit is still
            // settled, so a new player's store gets its starting count of 0.
            loaded_ = true;
            SettleEarnedWordCredit();
            co_return; // no bonus word earned yet
        }
        extra = Files::ReadText(extraPath);
    }
    if (extra) {
        ProcessExtraWordData(*extra);
        loaded_ = true;
        SettleEarnedWordCredit();
    } else {
        // Without the earned words nothing may be counted against them.
        Log::Line(kTypeName, "earned bonus words " + extraPath + " cannot be read");
        loaded_ = true;
    }
}

// Takes the text by value so that a whole dictionary can be moved through to the map instead of
// copied.
void WordData::ProcessWordSource(std::string text) {
    if (!wordsMap.AddWords(std::move(text))) {
        Log::Line(kTypeName, "the dictionary is larger than 64 MiB; it is not used");
    }
}

void WordData::ProcessExtraWordData(std::string_view text) {
    existExtraWords.clear();
    existExtraSet_.clear();
    std::size_t skipped = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Given "cat\r\n\r\ncat\ndog", the first line is trimmed to "cat", the second becomes
        // empty and is skipped, the third is a repeat, and "dog" ends at the end of the text. The
        // result is two words.
        std::size_t newline = text.find('\n', start);
        if (newline == std::string_view::npos) {
            newline = text.size();
        }
        std::string_view word = text.substr(start, newline - start);
        start = newline + 1;
        // Only the end of a line is trimmed; a leading space stays part of the word.
        while (!word.empty() && (word.back() == '\r' || word.back() == ' ' || word.back() == '\t')) {
            word.remove_suffix(1);
        }
        if (word.empty()) {
            continue;
        }
        if (!IsPlainText(word)) {
            ++skipped;
            continue;
        }
        // The set decides whether the word is new, and only then does the list grow, so the list's
        // size is the number of different words.
        if (existExtraSet_.emplace(word).second) {
            existExtraWords.emplace_back(word);
        }
    }
    if (skipped > 0) {
        Log::Line(kTypeName, "skipped " + std::to_string(skipped) + " earned-word lines that are not text");
    }
}

void WordData::SettleEarnedWordCredit() {
    SettingsStore& store = SettingsStore::Shared();
    const int earned = returnExistExtraWords();
    // First run with this key: the present number becomes the starting point and bonusCount is
    // left alone.
    if (!store.HasKey(CurrentGameData::bonusWordsCredited)) {
        // Words earned before the count was kept were counted as they came.
        store.SetInt(CurrentGameData::bonusWordsCredited, earned);
        store.Flush();
        return;
    }
    const int credited = store.GetInt(CurrentGameData::bonusWordsCredited);
    if (earned == credited) {
        return;
    }
    SettingsStore::Batch together(store);
    // With 12 words in the file and 10 credited, bonusCount rises by 2 and the credit becomes 12.
    // With 8 in the file, bonusCount stays as it is and the credit drops to 8. The two values
    // belong together: a raised bonusCount with the old credit would be raised again at the next
    // load.
    if (earned > credited) {
        Log::Line(kTypeName,
                  std::to_string(earned - credited) + " earned bonus words were not counted yet; counted now");
        store.SetInt(CurrentGameData::bonusCount, store.GetInt(CurrentGameData::bonusCount) + (earned - credited));
    } else {
        Log::Line(kTypeName,
                  "the earned-word file holds " + std::to_string(credited - earned) + " fewer words than were counted");
    }
    store.SetInt(CurrentGameData::bonusWordsCredited, earned);
    store.Flush();
}

// Must run again whenever the level's record changes, since IsValidWord compares with this copy.
void WordData::UpdateThemeWordData() {
    themeWords.clear();
    for (const ThemeWordObject& word : CurrentGameData::gameData.themeWordList) {
        themeWords.push_back(word.word);
    }
}

bool WordData::IsValidWord(std::string_view word) const {
    if (word.empty()) {
        return false;
    }
    for (const std::string& theme : themeWords) {
        // An exact comparison, so the word must be in upper case like the list.
        if (theme == word) {
            return true;
        }
    }
    return false;
}

bool WordData::IsExtraWordExist(std::string_view word) const {
    return !word.empty() && existExtraSet_.contains(word);
}

bool WordData::IsExtraWord(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    // Only the first UTF-16 unit is needed, and a UTF-8 character takes at most four bytes. For
    // "café" the cut falls inside the "é", which does not matter because only the "c" is used.
    const std::u16string first = WordText::ToUtf16(word.substr(0, std::min<std::size_t>(word.size(), 4)));
    if (!wordsMap.HasBucket(first[0])) {
        return false;
    }
    // The very first level gives no bonus words.
    if (WordGame::newLevel && GameManager::Instance().UnlockLevel() == 1) {
        return false;
    }
    if (!wordsMap.Contains(word)) {
        return false;
    }
    // Repeats are not checked here: IsExtraWordExist has to be asked first, or an earned word
    // would be written and listed a second time.
    return RecordExtraWord(word);
}

bool WordData::RecordExtraWord(std::string_view word) {
    // A word that could not be recorded (a full disk) is not paid: unrecorded,
    // it would pay again after the next start.
    if (!WriteFile(word)) {
        Log::Line(kTypeName, "the bonus word could not be recorded, so it does not count yet");
        return false;
    }
    existExtraWords.emplace_back(word);
    existExtraSet_.emplace(word);
    return true;
}

bool WordData::WriteFile(std::string_view extraWord) {
    return Files::AppendLine(ExtraWordFile(), extraWord);
}
