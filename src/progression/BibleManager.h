#pragma once

// The Bible edition's verse book. For now the one flag the win panel and the
// map share; the book itself builds on it.
class BibleManager {
public:
    // The player has seen the newest verse: true at start and after the book
    // was opened, false from a new-level win in the Bible edition.
    static inline bool PropPointClicked = true;
    static void SetPropPointClicked(bool seen) { PropPointClicked = seen; }
};
