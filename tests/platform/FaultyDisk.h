#pragma once

// A disk that fails on demand, for tests of what the game does when the
// phone's storage misbehaves. Installed as SQLite's default file system, so
// the code under test opens its files as it always does.
namespace faulty_disk {
enum class Fault {
    kNone,
    kFull,   // every write and growth fails as on a full disk
    kBroken, // reads and writes fail with an I/O error
};
// Installs the failing file system once; it passes everything through until a fault is set.
void Install();
void Set(Fault fault);

// Sets a fault for its lifetime.
class Scoped {
public:
    explicit Scoped(Fault fault) { Set(fault); }
    ~Scoped() { Set(Fault::kNone); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
};
} // namespace faulty_disk
