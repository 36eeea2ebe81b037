/*
 * Holds a large word list compactly: the text lies in one buffer, and an open-addressing table of
 * 32-bit entries points into it. AddWords cleans the text, appends it, grows the table and inserts
 * each word; Contains walks the same probe sequence as Insert. Both must therefore use the same
 * Hash, SlotOf and tag. Entries hold offsets rather than pointers, so they stay valid when the
 * buffer reallocates. A sorted list of first characters lets HasBucket answer without touching the
 * table.
 */
#include "board/WordsMap.h"

#include "board/WordText.h"

#include <algorithm>
#include <cstring>

namespace {
// An entry: bits 0..25 hold offset + 1 into the buffer (0 = empty), bits 26..31 a tag from the hash.
constexpr std::uint32_t kOffsetMask = (1u << 26) - 1;
constexpr int kTagShift = 26;

std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 58); }

// The line feed is left out because it separates the words.
bool IsTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

char16_t FirstCharacter(std::string_view word) {
    // Only the first character is decoded; at most four bytes.
    const std::u16string first = WordText::ToUtf16(word.substr(0, std::min<std::size_t>(word.size(), 4)));
    return first.empty() ? u'\0' : first[0];
}
} // namespace

std::uint64_t WordsMap::Hash(std::string_view word) {
    // FNV-1a, then a final mix so the high bits (tag) and the low bits (slot) both vary.
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : word) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    h ^= h >> 31;
    h *= 0x7FB5D329728EA185ULL;
    h ^= h >> 27;
    return h;
}

// Needs a non-empty table. The product shifted down by 32 is below the size: low bits 0x80000000
// with 100 slots give slot 50.
std::size_t WordsMap::SlotOf(std::uint64_t hash) const {
    // Maps the hash onto the table without needing a power-of-two size.
    return static_cast<std::size_t>(((hash & 0xFFFFFFFFULL) * static_cast<std::uint64_t>(slots_.size())) >> 32);
}

// The view points into buffer_, so it must not be kept across AddWords or Clear.
std::string_view WordsMap::WordAt(std::uint32_t offset) const {
    const char* start = buffer_.data() + offset;
    const char* end = static_cast<const char*>(std::memchr(start, '\n', buffer_.size() - offset));
    return {start, static_cast<std::size_t>(end - start)};
}

// Linear probing that returns false for a word already present, whose second copy then stays in
// the buffer without an entry. The loop ends only because the table keeps at least one empty slot.
bool WordsMap::Insert(std::uint32_t offset, std::string_view word, std::uint64_t hash) {
    const std::uint32_t tag = TagOf(hash) << kTagShift;
    std::size_t slot = SlotOf(hash);
    while (true) {
        const std::uint32_t entry = slots_[slot];
        if (entry == 0) {
            // The stored offset is raised by one so that a word at offset 0 with tag 0 is not
            // taken for an empty slot.
            slots_[slot] = tag | (offset + 1);
            ++count_;
            return true;
        }
        // The tag is compared first, which spares most reads of the buffer on a collision.
        if ((entry & ~kOffsetMask) == tag && WordAt((entry & kOffsetMask) - 1) == word) {
            return false;
        }
        if (++slot == slots_.size()) {
            slot = 0;
        }
    }
}

void WordsMap::Rehash(std::size_t slotCount) {
    std::vector<std::uint32_t> old = std::move(slots_);
    slots_.assign(slotCount, 0);
    // Insert counts the words again as they are put back.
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
    // Checked before anything changes, so a refusal leaves the earlier words usable.
    if (text.size() + buffer_.size() >= kMaxTextBytes) {
        return false;
    }
    // Compact the words in place, each ended by one line feed.
    std::size_t write = 0;
    std::size_t lines = 0;
    std::size_t read = 0;
    const std::size_t size = text.size();
    while (read < size) {
        const char* start = text.data() + read;
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', size - read));
        std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - start) : size - read;
        const std::size_t next = read + length + 1;
        // Only trailing blanks go; leading ones remain part of the word. Lines left empty are
        // dropped, so "ab \r\n\ncd\n" becomes "ab\ncd\n" with 2 lines.
        while (length > 0 && IsTrailingSpace(start[length - 1])) {
            --length;
        }
        if (length > 0) {
            // Source and target can overlap, hence memmove; the write position never passes the
            // start of the line being read.
            std::memmove(text.data() + write, start, length);
            write += length;
            text[write++] = '\n';
            ++lines;
        }
        read = next;
    }
    text.resize(write);

    // Taken before the append, so the loop below starts at the first new word.
    const auto base = static_cast<std::uint32_t>(buffer_.size());
    if (buffer_.empty()) {
        buffer_ = std::move(text);
    } else {
        buffer_ += text;
    }
    // At most 0.6 full, so a lookup rarely probes more than twice.
    const std::size_t wanted = (count_ + lines) * 5 / 3 + 1;
    // Duplicates are included in the line count, so the estimate errs on the large side: 30 lines
    // in an empty map want 51 slots. The table must grow before the inserts below, which do not
    // check for room.
    if (wanted > slots_.size()) {
        Rehash(wanted);
    }
    std::uint32_t offset = base;
    std::vector<char16_t> firsts;
    char16_t lastFirst = u'\0';
    while (offset < buffer_.size()) {
        const std::string_view word = WordAt(offset);
        Insert(offset, word, Hash(word));
        // Sorted word lists change their first character rarely; note each change.
        const char16_t first = static_cast<unsigned char>(word[0]) < 0x80 ? static_cast<char16_t>(word[0])
                                                                          : FirstCharacter(word);
        if (first != lastFirst || firsts.empty()) {
            lastFirst = first;
            firsts.push_back(first);
        }
        offset += static_cast<std::uint32_t>(word.size()) + 1;
    }
    // Sorting and removing repeats is what the binary search in HasBucket relies on.
    firstCharacters_.insert(firstCharacters_.end(), firsts.begin(), firsts.end());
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
    // A query containing a line feed could otherwise match across two neighbouring words, such as
    // "ab\ncd". The empty table is ruled out before a slot is read.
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
        // Checking for the line feed at the query's length enforces an exact match: against a
        // stored "cats", the query "cat" finds 's' there and fails.
        if ((entry & ~kOffsetMask) == tag) {
            const std::uint32_t offset = (entry & kOffsetMask) - 1;
            // The stored word ends with a line feed right after its last byte.
            if (offset + word.size() < buffer_.size() && buffer_[offset + word.size()] == '\n' &&
                std::memcmp(buffer_.data() + offset, word.data(), word.size()) == 0) {
                return true;
            }
        }
        if (++slot == slots_.size()) {
            slot = 0;
        }
    }
}

// The case must match the stored words. Those starting with a character outside 16 bits are found
// under U+FFFD.
bool WordsMap::HasBucket(char16_t first) const {
    return std::binary_search(firstCharacters_.begin(), firstCharacters_.end(), first);
}

// Counts reserved capacity, not just the part in use.
std::size_t WordsMap::MemoryBytes() const {
    return buffer_.capacity() + slots_.capacity() * sizeof(std::uint32_t) +
           firstCharacters_.capacity() * sizeof(char16_t);
}
