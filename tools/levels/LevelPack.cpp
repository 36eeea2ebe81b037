/*
 * Turns an ordered list of themes into a pack of finished levels, chapters and verse entries. For
 * each level in turn, Build takes its shape from the level number, chooses words under a limit
 * that spans the whole pack, and tries seeded layouts until one passes Fits. The word counts carry
 * over from level to level, so the levels must be made in order. Random draws come from one shared
 * generator, which is seeded anew for each choice of words and each layout attempt, making a build
 * repeatable. The table functions at the end only give the results their JSON form.
 */
#include "LevelPack.h"

#include "level/LayoutGenerator.h"
#include "level/LevelLayout.h"
#include "level/WordText.h"
#include "platform/Random.h"

#include <algorithm>
#include <set>

namespace {
// Board limits of the phone screen: tiles stay large enough to touch.
constexpr int kMaxColumns = 8;
// Fits spells out this limit and kMaxColumns as plain text in its message, so the text must follow
// a change of either.
constexpr int kMaxRows = 11;

// One independent random stream per level and attempt, so that editing one
// theme leaves every other level as it was.
std::uint64_t StreamSeed(std::uint64_t seed, int level, int attempt) {
    // Unsigned arithmetic wraps by definition, so large products and the attempt -1 are fine.
    // Build uses -1 for choosing words and LayOut counts from 0, which keeps the two streams
    // apart.
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(level) * 0xBF58476D1CE4E5B9ull +
                      static_cast<std::uint64_t>(attempt) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

// The game's own generator on a record of our own. Levels are laid as the
// editor lays them: word 0 first and the last word last, so the last word lies
// unbroken on the finished board (the swipe tutorial points at it) and the
// words are found from the last to the first. The generator's build inserts
// its list back to front, so it is handed the list reversed.
void Generate(LevelRecord& record, std::vector<ThemeWordObject> words) {
    // The words come by value, so reversing them leaves the record's own list, and with it the
    // wordIndex order, untouched.
    std::reverse(words.begin(), words.end());
    LayoutGenerator generator(record);
    generator.BuildLayout(words);
}

// Whether the words of `record` can be found from the last to the first, each
// in one straight unbroken line when its turn comes; a found word's letters
// leave, the letters above fall, and an emptied column closes up.
bool FoundLastToFirst(const LevelRecord& record, std::string& why) {
    std::vector<std::vector<LetterObject>> board(static_cast<std::size_t>(std::max(0, record.mapSize.x)));
    for (const LetterObject& letter : record.letterList) {
        if (letter.position.x >= 0 && letter.position.x < record.mapSize.x) {
            board[static_cast<std::size_t>(letter.position.x)].push_back(letter);
        }
    }
    for (auto& column : board) {
        // Sorted by height, a letter's index in its column serves as its row, and erasing letters
        // below it is enough to make it fall.
        std::sort(column.begin(), column.end(),
                  [](const LetterObject& a, const LetterObject& b) { return a.position.y < b.position.y; });
    }
    for (auto word = record.themeWordList.rbegin(); word != record.themeWordList.rend(); ++word) {
        std::vector<Vector2Int> cells;
        for (std::size_t x = 0; x < board.size(); ++x) {
            for (std::size_t y = 0; y < board[x].size(); ++y) {
                if (board[x][y].wordIndex == word->wordIndex) {
                    cells.push_back({static_cast<int>(x), static_cast<int>(y)});
                }
            }
        }
        bool row = true, column = true;
        // Judges only where the cells lie, not what they spell. Cells are gathered column by
        // column from the bottom, so a straight word has each cell exactly one step after the one
        // before, whether it reads forwards or backwards.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            row = row && cells[i].y == cells[0].y && cells[i].x == cells[i - 1].x + 1;
            column = column && cells[i].x == cells[0].x && cells[i].y == cells[i - 1].y + 1;
        }
        if (!row && !column) {
            why = word->word + " is not in one straight line when its turn comes";
            return false;
        }
        for (auto& letters : board) {
            std::erase_if(letters, [&](const LetterObject& l) { return l.wordIndex == word->wordIndex; });
        }
        // Closing an emptied column can bring two parts of a later word side by side, so it must
        // happen before the next word is looked for.
        std::erase_if(board, [](const auto& letters) { return letters.empty(); });
    }
    return true;
}

// Counts with WordText::Length because size() would count the bytes of the UTF-8 text, more than
// the tiles for accented letters.
int Letters(const std::vector<std::string>& words) {
    int letters = 0;
    for (const auto& word : words) {
        letters += WordText::Length(word);
    }
    return letters;
}
} // namespace

namespace LevelPacks {
// The shape depends on the level number alone. Level 45 gets 5 words of up to 7 letters on 6
// columns and at least 7 rows, with reversed words allowed.
LevelShape ShapeFor(int level) {
    LevelShape shape;
    // The last row whose start has been reached wins, so each table must be in rising order; a
    // level below its first row would get 0.
    const auto step = [level](std::initializer_list<std::pair<int, int>> table) {
        int value = 0;
        for (const auto& [from, v] : table) {
            if (level >= from) {
                value = v;
            }
        }
        return value;
    };
    shape.words = step({{1, 3}, {11, 4}, {31, 5}, {81, 6}, {201, 7}});
    shape.maxLength = step({{1, 5}, {11, 6}, {41, 7}, {101, 8}});
    shape.columns = step({{1, 5}, {11, 6}, {61, 7}, {161, 8}});
    shape.minRows = step({{1, 6}, {11, 7}, {61, 8}, {161, 9}});
    shape.reversible = level > 10;
    // Every third level from 31 on hides its letters: one step of reveals at
    // first, two on the harder levels after 100.
    if (level >= 31 && (level - 31) % 3 == 0) {
        // Level 46 is 15 past 31 and hides its letters with step 1; level 103 is 72 past and gets
        // step 2; level 45 is 14 past and hides nothing.
        shape.initialStep = level > 100 ? 2 : 1;
    }
    return shape;
}

// Compares by the same key that verse words use, so case or punctuation in the caption need not
// match the list. The set drops a word that the caption repeats.
std::set<std::string> NamedInCaption(const Theme& theme) {
    std::set<std::string> named;
    for (const std::string& token : ThemeSources::VerseTokens(theme.caption)) {
        const std::string key = WordText::VerseWordKey(token);
        if (std::find(theme.words.begin(), theme.words.end(), key) != theme.words.end()) {
            named.insert(key);
        }
    }
    return named;
}

// Draws from the shared random stream, which the caller must have seeded, and raises the counts in
// `uses` for the words it takes. May return fewer words than the shape asks for; the caller
// decides whether that is enough.
std::vector<std::string> ChooseWords(const Theme& theme, const LevelShape& shape, std::map<std::string, int>& uses,
                                     const std::map<std::string, int>& heldBack) {
    struct Candidate {
        std::string word;
        int length;
        bool named;
        int uses;
        float draw;
    };
    const std::set<std::string> named = NamedInCaption(theme);
    std::vector<Candidate> fitting, longer, keptForLater;
    for (const std::string& word : theme.words) {
        // A word at its limit is gone for good, even if this level's caption names it. Looking it
        // up also creates a count of 0 for a new word.
        if (uses[word] >= kMaxLevelsPerWord) {
            continue;
        }
        Candidate c{word, WordText::Length(word), named.count(word) != 0, uses[word], Random::Value()};
        const auto held = heldBack.find(word);
        // Places already used and places promised to later levels count together. If the limit
        // were 2, a word used once and named by one later caption would come to 1 + 1 and be set
        // aside here.
        if (uses[word] + (held == heldBack.end() ? 0 : held->second) >= kMaxLevelsPerWord) {
            keptForLater.push_back(c);
        } else {
            (c.length <= shape.maxLength || c.named ? fitting : longer).push_back(c);
        }
    }
    // Words named in the caption come first, then those used least so far; the random draw only
    // decides between equals.
    const auto byNameUseThenDraw = [](const Candidate& a, const Candidate& b) {
        if (a.named != b.named) {
            return a.named;
        }
        return a.uses != b.uses ? a.uses < b.uses : a.draw < b.draw;
    };
    std::sort(fitting.begin(), fitting.end(), byNameUseThenDraw);
    // Words over the length limit are a reserve, shortest first, so that the level strays from its
    // shape as little as possible.
    std::sort(longer.begin(), longer.end(), [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
    std::vector<std::string> chosen;
    // The reserve is reached only after the fitting words have run out.
    for (const auto* list : {&fitting, &longer}) {
        for (const Candidate& c : *list) {
            if (static_cast<int>(chosen.size()) < shape.words) {
                chosen.push_back(c.word);
            }
        }
    }
    // A word kept for a later level that names it only when this level would
    // otherwise be too small to play.
    for (const Candidate& c : keptForLater) {
        // Stops at the smallest playable count, not at the full number of words, so no more held
        // words are spent than needed.
        if (static_cast<int>(chosen.size()) < std::min(shape.words, kMinWords)) {
            chosen.push_back(c.word);
        }
    }
    for (const auto& word : chosen) {
        ++uses[word];
    }
    // The order matters to the layout: the first word lies flat and the last stays unbroken.
    // Without the shuffle the words named in the caption would always come first.
    Random::Shuffle(chosen);
    return chosen;
}

// Tries layouts from seeded streams and returns the first that passes Fits, on the lowest board
// that works. The words are fixed; only directions and placement change between attempts.
std::optional<LevelRecord> LayOut(int level, const Theme& theme, const std::vector<std::string>& words,
                                  const LevelShape& shape, std::uint64_t seed, std::string& error) {
    int longest = 0;
    for (const auto& word : words) {
        longest = std::max(longest, WordText::Length(word));
    }
    // A word wider than the board stands upright: the board grows taller, as a phone screen does best.
    const int columns = shape.columns;
    // Takes the largest of three needs: the shape's minimum, the letters' rows rounded up plus one
    // spare, and the length of a word too wide to lie flat. On 6 columns with a minimum of 7, 40
    // letters need 45 / 6 = 7 rows plus 1, so 8; a word of 9 letters raises that to 9.
    int rows = std::max({shape.minRows, (Letters(words) + columns - 1) / columns + 1, longest > columns ? longest : 0});
    constexpr int kAttemptsPerSize = 40;
    // Starting at 7 rows, attempts 0 to 39 use 7, the next 40 use 8, and so on up to 11, which
    // makes 200 attempts before giving up. A start above the limit skips the loop and goes
    // straight to the error.
    for (int attempt = 0; rows <= kMaxRows; ++attempt) {
        if (attempt > 0 && attempt % kAttemptsPerSize == 0) {
            ++rows;
            if (rows > kMaxRows) {
                break;
            }
        }
        // Seeding inside the loop makes each attempt independent of how many draws the one before
        // it took.
        Random::InitState(StreamSeed(seed, level, attempt));
        LevelRecord record;
        record.level = level;
        record.theme = theme.caption;
        record.mapSize = {columns, rows};
        record.initialStep = shape.initialStep;
        for (const auto& word : words) {
            // Hides the `theme` parameter within this loop; the caption has already been copied
            // into the record above.
            ThemeWordObject theme;
            theme.word = word;
            theme.wordIndex = static_cast<int>(record.themeWordList.size());
            // As the game does for words from its level tables: the first word lies
            // flat, each further one stands upright half the time.
            theme.vertical = !record.themeWordList.empty() && Random::Range(0, 1) == 0;
            // About one word in five is reversed, and never the first, which stays flat and
            // forwards. The checks before the draw also mean that the first word uses up no random
            // number.
            theme.reverse = shape.reversible && !record.themeWordList.empty() && Random::Range(0, 4) == 0;
            record.themeWordList.push_back(theme);
        }
        Generate(record, record.themeWordList);
        record.finished = true;
        // Must be set before Fits, which compares it with the letters on the board.
        record.totalLetter = static_cast<int>(record.letterList.size());
        record.firstWordPos = {};
        std::string why;
        // A layout is also refused when the generator changed the board size, since the rows are
        // to grow only through this loop.
        if (record.mapSize == Vector2Int{columns, rows} && Fits(record, why)) {
            return record;
        }
    }
    error = "level " + std::to_string(level) + " (" + theme.caption + "): no layout fits a board of " +
            std::to_string(columns) + " columns and at most " + std::to_string(kMaxRows) + " rows";
    return std::nullopt;
}

std::vector<std::string> ChapterPictures(bool bible) {
    std::vector<std::string> pictures;
    for (int n = 1; n <= (bible ? 9 : 10); ++n) {
        pictures.push_back(bible ? "bg0" + std::to_string(n) : std::to_string(n));
    }
    return pictures;
}

// Splits the levels into chapters of kChapterSize. With names, there are at most as many chapters
// as names and the surplus levels are spread over the last ones; without names, the chapters are
// simply numbered. Column and row counts are left for Build to fill in.
std::vector<ChapterEntry> Chapters(int levelCount, const std::vector<ChapterName>& names, bool bible) {
    const int blocks = levelCount / kChapterSize;
    const int count = names.empty() ? blocks : std::min(blocks, static_cast<int>(names.size()));
    const std::vector<std::string> pictures = ChapterPictures(bible);
    std::vector<ChapterEntry> chapters;
    for (int i = 0; i < count; ++i) {
        ChapterEntry chapter;
        chapter.id = i + 1;
        const ChapterName* name = names.empty() ? nullptr : &names[static_cast<std::size_t>(i)];
        chapter.theme = name == nullptr ? "Chapter " + std::to_string(i + 1) : name->name;
        chapter.levelNumber = kChapterSize;
        auto picture = name == nullptr ? pictures.end() : std::find(pictures.begin(), pictures.end(), name->picture);
        if (picture == pictures.end()) {
            // A chapter without a known picture takes one by its position, starting over after the
            // last: with ten pictures, the eleventh chapter gets the first again.
            picture = pictures.begin() + i % static_cast<int>(pictures.size());
        }
        chapter.show = *picture;
        // The card shows a slice of its picture; each picture keeps its own slice.
        chapter.snap = 0.1 * ((picture - pictures.begin() + 1) % 5);
        chapters.push_back(chapter);
    }
    // With fewer names than blocks of ten, the later chapters grow by ten at a time.
    for (int extra = blocks - count, at = count - 1; extra > 0 && count > 0; --extra) {
        // Five blocks with three names leave two extra blocks: the third chapter grows first, then
        // the second, giving 10, 20 and 20 levels. The sum stays the level count, which Build
        // relies on when it steps through the chapters.
        chapters[static_cast<std::size_t>(at)].levelNumber += kChapterSize;
        at = at == 0 ? count - 1 : at - 1;
    }
    return chapters;
}

// Stores the verse's tokens and, for each theme word, the position of its first match. A word that
// does not occur adds no position, so comparing the two list sizes tells the caller whether all
// were found.
void SetVerse(LevelRecord& record, const std::string& verse) {
    record.verse = ThemeSources::VerseTokens(verse);
    record.verseIndex.clear();
    for (const auto& theme : record.themeWordList) {
        for (std::size_t i = 0; i < record.verse.size(); ++i) {
            if (WordText::VerseWordKey(record.verse[i]) == theme.word) {
                record.verseIndex.push_back(static_cast<int>(i));
                break;
            }
        }
    }
    std::sort(record.verseIndex.begin(), record.verseIndex.end());
}

// The common test for a level, used on each layout attempt here and on the built files by the
// check command. Cheap counts come first and playing the board through comes last; `why` is
// written when a rule is broken.
bool Fits(const LevelRecord& record, std::string& why) {
    const int columns = record.mapSize.x;
    const int rows = record.mapSize.y;
    if (columns < 3 || columns > kMaxColumns || rows < 3 || rows > kMaxRows) {
        why = "the board " + std::to_string(columns) + " x " + std::to_string(rows) + " is outside 3..8 x 3..11";
        return false;
    }
    std::set<std::string> seen;
    int letters = 0;
    for (const auto& theme : record.themeWordList) {
        const int length = WordText::Length(theme.word);
        letters += length;
        // A word may be longer than one side of the board as long as it fits along the other.
        if (length < 3 || (length > columns && length > rows)) {
            why = theme.word + " does not fit the board";
            return false;
        }
        if (!seen.insert(theme.word).second) {
            why = theme.word + " stands twice in the level";
            return false;
        }
    }
    // Three numbers must agree: the letters of the words, the letters placed on the board and the
    // stored total. A word the generator could not place shows up here.
    if (record.themeWordList.empty() || letters != static_cast<int>(record.letterList.size()) ||
        record.totalLetter != letters) {
        why = "the board holds " + std::to_string(record.letterList.size()) + " letters, the words " +
              std::to_string(letters) + " and totalLetter says " + std::to_string(record.totalLetter);
        return false;
    }
    return LevelLayout::Check(record, why) && FoundLastToFirst(record, why);
}

// Returns the whole pack or nothing, with the reason in `error`, which must be empty on entry
// because any text in it counts as a failure.
std::optional<LevelPack> Build(const std::vector<Theme>& themes, const std::vector<ChapterName>& chapterNames,
                               bool bible, const std::map<std::string, std::string>& verses, std::uint64_t seed,
                               std::string& error) {
    LevelPack pack;
    // Whole chapters only: with chapters of ten, 47 themes give 40 levels and 7 stay unused.
    const int levelCount = static_cast<int>(themes.size()) / kChapterSize * kChapterSize;
    pack.unusedThemes = static_cast<int>(themes.size()) - levelCount;
    if (levelCount == 0) {
        error = "at least " + std::to_string(kChapterSize) + " themes make a chapter; there are " +
                std::to_string(themes.size());
        return std::nullopt;
    }
    pack.chapters = Chapters(levelCount, chapterNames, bible);
    // A word the caption names ("Count the Stars": STARS) is kept for its level:
    // the first levels naming it hold it back from the levels before them.
    std::map<std::string, std::vector<int>> namedBy;
    for (int level = 1; level <= levelCount; ++level) {
        for (const std::string& word : NamedInCaption(themes[static_cast<std::size_t>(level - 1)])) {
            // Only as many levels as the limit allows can claim a word; later captions naming it
            // get no reservation.
            if (static_cast<int>(namedBy[word].size()) < kMaxLevelsPerWord) {
                namedBy[word].push_back(level);
            }
        }
    }
    std::map<std::string, int> uses;
    int chapter = 0;
    int chapterEnd = 0;
    for (int level = 1; level <= levelCount; ++level) {
        // `chapter` is raised as a chapter is entered, so from here on it is the number counted
        // from 1, and the entry itself sits at chapter - 1.
        if (level > chapterEnd) {
            chapterEnd += pack.chapters[static_cast<std::size_t>(chapter++)].levelNumber;
        }
        const Theme& theme = themes[static_cast<std::size_t>(level - 1)];
        const LevelShape shape = ShapeFor(level);
        Random::InitState(StreamSeed(seed, level, -1));
        std::map<std::string, int> heldBack;
        for (const auto& [word, levels] : namedBy) {
            // Counts only levels still to come, so a claim lapses once its level is reached and
            // that level can take the word itself.
            heldBack[word] =
                static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](int l) { return l > level; }));
        }
        const auto words = ChooseWords(theme, shape, uses, heldBack);
        if (static_cast<int>(words.size()) < kMinWords) {
            // Name every such level at once, so one edit of the list mends them all.
            error += (error.empty() ? "" : "\n") +
                     ("level " + std::to_string(level) + " (" + theme.caption + ") keeps " +
                      std::to_string(words.size()) + " words once the words of earlier levels are left out; at least " +
                      std::to_string(kMinWords) + " are needed");
            continue;
        }
        // After an error the pack is lost anyway, so the slow layouts are skipped, but words are
        // still chosen because the counts decide which later levels run short.
        if (!error.empty()) {
            continue;
        }
        auto record = LayOut(level, theme, words, shape, seed, error);
        if (!record) {
            return std::nullopt;
        }
        record->chapterIndex = chapter;
        if (bible) {
            const auto verse = verses.find(theme.reference);
            if (verse == verses.end()) {
                error = "level " + std::to_string(level) + ": no text for " + theme.reference;
                return std::nullopt;
            }
            SetVerse(*record, verse->second);
            // Each theme word must have found its place in the verse, so a smaller list means that
            // at least one is missing.
            if (record->verseIndex.size() != record->themeWordList.size()) {
                error = "level " + std::to_string(level) + ": a theme word is not a word of " + theme.reference;
                return std::nullopt;
            }
            pack.verses.push_back({level, theme.book, theme.number, verse->second});
        }
        // A chapter takes the widest and the tallest board among its levels, which may come from
        // two different levels.
        ChapterEntry& entry = pack.chapters[static_cast<std::size_t>(chapter - 1)];
        entry.columns = std::max(entry.columns, record->mapSize.x);
        entry.rows = std::max(entry.rows, record->mapSize.y);
        // The record is moved from here, so whatever reads it has to come before.
        pack.levels.push_back(std::move(*record));
    }
    if (!error.empty()) {
        return std::nullopt;
    }
    return pack;
}

// Columns are written as line_number and rows as row_number; the numbers are final only after
// Build has gone through the chapter's levels.
nlohmann::json ChapterTable(const std::vector<ChapterEntry>& chapters) {
    nlohmann::json table = nlohmann::json::array();
    for (const auto& c : chapters) {
        table.push_back({{"id", c.id},
                         {"show", c.show},
                         {"line_number", c.columns},
                         {"row_number", c.rows},
                         {"chapter_theme", c.theme},
                         {"level_number", c.levelNumber},
                         {"chapter_snap", c.snap}});
    }
    return table;
}

nlohmann::json VerseTable(const std::vector<VerseEntry>& verses) {
    nlohmann::json table = nlohmann::json::array();
    for (const auto& v : verses) {
        table.push_back({{"LevelID", v.levelID}, {"book", v.book}, {"number", v.number}, {"verse", v.verse}});
    }
    return table;
}

// Differs from VerseTable in the spelling of the level key, levelID instead of LevelID, and in
// wrapping the list in an object; the two must not be merged without their readers.
nlohmann::json VerseSetting(const std::vector<VerseEntry>& verses) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& v : verses) {
        list.push_back({{"levelID", v.levelID}, {"book", v.book}, {"number", v.number}, {"verse", v.verse}});
    }
    return {{"VerseList", list}};
}
} // namespace LevelPacks
