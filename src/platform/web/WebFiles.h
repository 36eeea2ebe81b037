#pragma once

// The browser keeps the private folder in its own database (IndexedDB): the
// page loads it before the game starts, and these calls write it back.
namespace WebFiles {
// Writes what changed in the private folder to the browser's database, in
// one transaction. Returns at once; the write finishes in the background,
// and calls made meanwhile are folded into one more write after it.
void PersistPrivateFolder();
} // namespace WebFiles
