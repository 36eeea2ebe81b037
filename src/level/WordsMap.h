#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The dictionary of one edition, read from a text of one word per line.
//
// Lookups ask whether a whole word is in it, and whether any word starts with
// a given character (the first-character buckets of the word lists). The words
// stay in one buffer, each ended by a line feed; an open-addressing hash
// table of 32-bit entries (offset into the buffer plus a few bits of the hash)
// finds them. That keeps a dictionary of a few hundred thousand words under
// twice its file's size in memory and a lookup to one or two probes.
class WordsMap {
public:
    // Adds the words of `text`: split at every line feed, trailing white space
    // (such as a carriage return) is not part of a word, empty lines are skipped.
    // Returns false (adding nothing) for a text beyond 64 MiB.
    bool AddWords(std::string text);
    void Clear();

    bool Contains(std::string_view word) const;
    // Whether some word starts with this 16-bit character.
    bool HasBucket(char16_t first) const;
    std::size_t WordCount() const { return count_; }
    // Bytes held by the word buffer and the table.
    std::size_t MemoryBytes() const;

    static constexpr std::size_t kMaxTextBytes = std::size_t{1} << 26;

private:
    static std::uint64_t Hash(std::string_view word);
    std::size_t SlotOf(std::uint64_t hash) const;
    std::string_view WordAt(std::uint32_t offset) const;
    // Inserts the word at `offset` unless it is there; false when it was.
    bool Insert(std::uint32_t offset, std::string_view word, std::uint64_t hash);
    bool Matches(std::uint32_t offset, std::string_view word) const;
    void Rehash(std::size_t slotCount);

    std::string buffer_;
    std::vector<std::uint32_t> slots_;
    std::vector<char16_t> firstCharacters_; // sorted
    std::size_t count_ = 0;
};
