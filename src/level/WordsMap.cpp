/*
 * Loads word lists into one buffer of line-feed-ended words and answers whole-word and
 * first-character questions from it. AddWords appends the text, sizes the table, then compacts and
 * hashes the new words in one pass. Contains repeats the hash and linear probing that Insert used,
 * so slot choice, tag and wrap-around must stay alike in both. Entries hold offsets, not pointers,
 * so they survive a reallocation of the buffer but not a move of words already entered.
 */
#include "level/WordsMap.h"

#include "level/WordText.h"

#include <algorithm>
#include <cstring>

namespace {
// An entry: bits 0..25 hold offset + 1 into the buffer (0 = empty), bits 26..31 a tag from the hash.
constexpr std::uint32_t kOffsetMask = (1u << 26) - 1;
constexpr int kTagShift = 26;

// Takes the top 6 bits, while SlotOf uses the low 32, so words that crowd around one slot still
// tend to differ in their tags.
std::uint32_t TagOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 58);
}

// The line feed is absent because it separates words and is cut off before this test.
bool IsTrailingSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

char16_t FirstCharacter(std::string_view word) {
    // Only the first character is decoded; at most four bytes.
    const std::u16string first = WordText::ToUtf16(word.substr(0, std::min<std::size_t>(word.size(), 4)));
    return first.empty() ? u'\0' : first[0];
}
} // namespace

namespace {
std::uint64_t Load64(const char* at) {
    std::uint64_t value;
    std::memcpy(&value, at, 8);
    return value;
}
std::uint32_t Load32(const char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}
} // namespace

std::uint64_t WordsMap::Hash(std::string_view word) {
    // Fixed-size loads only (short words read overlapping pieces), then a final
    // mix so the high bits (tag) and the low bits (slot) both vary.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    const char* p = word.data();
    const std::size_t n = word.size();
    // Seeding with the length keeps "a" and "aaa" apart, which would otherwise both feed in the
    // same three bytes below.
    std::uint64_t h = (n + 1) * kMultiplier;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            h = (h ^ Load64(p + i)) * kMultiplier;
            h ^= h >> 29;
        }
        // The tail is read as the last 8 bytes, overlapping what the loop took: for 11 bytes the
        // loop reads 0..7 and this reads 3..10, so nothing past the word is touched.
        h = (h ^ Load64(p + n - 8)) * kMultiplier;
    } else if (n >= 4) {
        h = (h ^ ((static_cast<std::uint64_t>(Load32(p)) << 32) | Load32(p + n - 4))) * kMultiplier;
    } else if (n > 0) {
        // First, middle and last byte cover lengths 1 to 3 completely; for length 2 the middle is
        // the last byte again.
        const auto a = static_cast<unsigned char>(p[0]);
        const auto b = static_cast<unsigned char>(p[n / 2]);
        const auto c = static_cast<unsigned char>(p[n - 1]);
        h = (h ^ (static_cast<std::uint64_t>(a) << 16 | static_cast<std::uint64_t>(b) << 8 | c)) * kMultiplier;
    }
    h ^= h >> 31;
    h *= 0x7FB5D329728EA185ULL;
    h ^= h >> 27;
    return h;
}

// Scales the low 32 bits to the table size: 0x80000000 with 1000 slots gives 500. The result is
// below the size as long as the table is not empty.
std::size_t WordsMap::SlotOf(std::uint64_t hash) const {
    // Maps the hash onto the table without needing a power-of-two size.
    return static_cast<std::size_t>(((hash & 0xFFFFFFFFULL) * static_cast<std::uint64_t>(slots_.size())) >> 32);
}

// Relies on the line feed after each stored word; the view is valid only until the buffer changes.
std::string_view WordsMap::WordAt(std::uint32_t offset) const {
    const char* start = buffer_.data() + offset;
    const char* end = static_cast<const char*>(std::memchr(start, '\n', buffer_.size() - offset));
    return {start, static_cast<std::size_t>(end - start)};
}

// Needs at least one empty slot, or the loop would not end for a new word. The word's bytes and
// its line feed must already be in the buffer, since later probes compare against them.
bool WordsMap::Insert(std::uint32_t offset, std::string_view word, std::uint64_t hash) {
    const std::uint32_t tag = TagOf(hash) << kTagShift;
    std::size_t slot = SlotOf(hash);
    while (true) {
        const std::uint32_t entry = slots_[slot];
        if (entry == 0) {
            // Storing offset + 1 keeps the entry of a word at offset 0 different from an empty
            // slot.
            slots_[slot] = tag | (offset + 1);
            ++count_;
            return true;
        }
        if ((entry & ~kOffsetMask) == tag && Matches((entry & kOffsetMask) - 1, word)) {
            return false;
        }
        if (++slot == slots_.size()) {
            slot = 0;
        }
    }
}

// Testing the line feed first rejects "car" against a stored "cart", and the bounds test keeps the
// comparison inside the buffer.
bool WordsMap::Matches(std::uint32_t offset, std::string_view word) const {
    // The stored word ends with a line feed right after its last byte.
    return offset + word.size() < buffer_.size() && buffer_[offset + word.size()] == '\n' &&
           std::memcmp(buffer_.data() + offset, word.data(), word.size()) == 0;
}

void WordsMap::Rehash(std::size_t slotCount) {
    std::vector<std::uint32_t> old = std::move(slots_);
    slots_.assign(slotCount, 0);
    // Insert counts each word again as it is put back.
    count_ = 0;
    for (std::uint32_t entry : old) {
        if (entry != 0) {
            const std::uint32_t offset = (entry & kOffsetMask) - 1;
            const std::string_view word = WordAt(offset);
            Insert(offset, word, Hash(word));
        }
    }
}

bool WordsMap::AddWords(std::string text) {
    // The sum stays below 2^26 because one line feed may still be added; the last possible word
    // then starts at 2^26 - 2, and its offset + 1 just fits the 26 bits.
    if (text.size() + buffer_.size() >= kMaxTextBytes) {
        return false;
    }
    const auto base = static_cast<std::uint32_t>(buffer_.size());
    if (buffer_.empty()) {
        buffer_ = std::move(text);
    } else {
        buffer_ += text;
    }
    // Every word, the last one too, ends with a line feed.
    if (buffer_.size() > base && buffer_.back() != '\n') {
        buffer_.push_back('\n');
    }
    // Room for every line at most 0.6 full, so a lookup rarely probes more than twice.
    const auto lines = static_cast<std::size_t>(std::count(buffer_.begin() + base, buffer_.end(), '\n')) + 1;
    // Three new words in an empty map give 4 lines and 4 * 5 / 3 + 1 = 7 slots. The spare line and
    // slot also leave an empty slot for probing to stop at.
    const std::size_t wanted = (count_ + lines) * 5 / 3 + 1;
    if (wanted > slots_.size()) {
        // Only words from earlier calls are in the table here; their offsets lie below base, which
        // the pass leaves untouched.
        Rehash(wanted);
    }

    // One pass: compact the words in place (each ended by one line feed) and
    // enter them. Slots are fetched a few words ahead of their insertion,
    // which hides most of the table's cache misses.
    struct Pending {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint64_t hash;
    };
    constexpr std::size_t kAhead = 8;
    Pending pending[kAhead];
    std::size_t queued = 0;
    std::vector<char16_t> firsts;
    char16_t lastFirst = u'\0';
    std::size_t write = base;
    std::size_t read = base;
    const std::size_t size = buffer_.size();
    char* data = buffer_.data();
    while (read < size) {
        const char* start = data + read;
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', size - read));
        std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - start) : size - read;
        const std::size_t next = read + length + 1;
        while (length > 0 && IsTrailingSpace(start[length - 1])) {
            --length;
        }
        if (length > 0) {
            // The write position does not pass the read position, so moving a word down cannot
            // overwrite text still to be read.
            if (data + write != start) {
                std::memmove(data + write, start, length);
            }
            const std::string_view word(data + write, length);
            const std::uint64_t hash = Hash(word);
            __builtin_prefetch(&slots_[SlotOf(hash)]);
            Pending& slot = pending[queued % kAhead];
            // Once the ring is full, its oldest word is inserted before its place is reused, which
            // keeps insertion in reading order.
            if (queued >= kAhead) {
                Insert(slot.offset, {data + slot.offset, slot.length}, slot.hash);
            }
            slot = {static_cast<std::uint32_t>(write), static_cast<std::uint32_t>(length), hash};
            ++queued;
            // Sorted word lists change their first character rarely; note each change.
            const char16_t first =
                static_cast<unsigned char>(word[0]) < 0x80 ? static_cast<char16_t>(word[0]) : FirstCharacter(word);
            // The empty test records a first character that equals the starting value of
            // lastFirst.
            if (first != lastFirst || firsts.empty()) {
                lastFirst = first;
                firsts.push_back(first);
            }
            // The position moves on even if the word proves to be a duplicate, so duplicates take
            // buffer space but no slot and no count.
            write += length;
            data[write++] = '\n';
        }
        read = next;
    }
    buffer_.resize(write);
    // Enters the words still waiting: after 10 words, 0 and 1 were inserted in the loop and 2 to 9
    // remain.
    for (std::size_t left = queued > kAhead ? queued - kAhead : 0; left < queued; ++left) {
        const Pending& slot = pending[left % kAhead];
        Insert(slot.offset, {buffer_.data() + slot.offset, slot.length}, slot.hash);
    }
    firstCharacters_.insert(firstCharacters_.end(), firsts.begin(), firsts.end());
    // HasBucket searches by halves and so needs this list sorted.
    std::sort(firstCharacters_.begin(), firstCharacters_.end());
    firstCharacters_.erase(std::unique(firstCharacters_.begin(), firstCharacters_.end()), firstCharacters_.end());
    return true;
}

void WordsMap::Clear() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    slots_.clear();
    slots_.shrink_to_fit();
    firstCharacters_.clear();
    count_ = 0;
}

bool WordsMap::Contains(std::string_view word) const {
    // A line feed inside the query could match across two neighbouring stored words, so such a
    // query is refused.
    if (word.empty() || slots_.empty() || std::memchr(word.data(), '\n', word.size()) != nullptr) {
        return false;
    }
    const std::uint64_t hash = Hash(word);
    const std::uint32_t tag = TagOf(hash) << kTagShift;
    std::size_t slot = SlotOf(hash);
    while (true) {
        const std::uint32_t entry = slots_[slot];
        if (entry == 0) {
            return false;
        }
        if ((entry & ~kOffsetMask) == tag && Matches((entry & kOffsetMask) - 1, word)) {
            return true;
        }
        if (++slot == slots_.size()) {
            slot = 0;
        }
    }
}

bool WordsMap::HasBucket(char16_t first) const {
    return std::binary_search(firstCharacters_.begin(), firstCharacters_.end(), first);
}

// Counts reserved capacity rather than used size, including the list of first characters.
std::size_t WordsMap::MemoryBytes() const {
    return buffer_.capacity() + slots_.capacity() * sizeof(std::uint32_t) +
           firstCharacters_.capacity() * sizeof(char16_t);
}
