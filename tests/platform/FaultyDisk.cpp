/*
 * Wraps SQLite's default file system in a copy that hands out files with a method table of our
 * own. A call on such a file lands in a forwarding function, which either returns an error picked
 * by the current fault or passes the call to the real file. The fault is one process-wide value
 * looked at during the calls, so setting it also affects files that are already open. Install has
 * to run before a database is opened, because files opened earlier keep the real methods.
 */
#include "FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>

namespace faulty_disk {
namespace {
// Atomic, so a test can change the fault while another thread is inside SQLite.
std::atomic<Fault> current{Fault::kNone};
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;
sqlite3_io_methods methods;

// Our file wraps the real one, which lives right behind it in the same block.
struct File {
    // This must stay the first member: SQLite knows the file only as a sqlite3_file pointer, and
    // Inner casts that pointer back to File.
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

int Close(sqlite3_file* file) {
    // Only the real file is closed. SQLite allocated the block holding both files and frees it
    // itself.
    return Inner(file)->pMethods->xClose(Inner(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // A full disk can still be read, so only the broken one fails here.
    if (current == Fault::kBroken) {
        return SQLITE_IOERR_READ;
    }
    return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (current == Fault::kFull) {
        return SQLITE_FULL;
    }
    if (current == Fault::kBroken) {
        return SQLITE_IOERR_WRITE;
    }
    return Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    // Both faults stop a truncation, unlike Read and Sync, which still go through on a full disk.
    if (current != Fault::kNone) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (current == Fault::kBroken) {
        return SQLITE_IOERR_FSYNC;
    }
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Inner(file)->pMethods->xFileControl(Inner(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Inner(file)->pMethods->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    // In WAL mode SQLite reaches its shared index through this mapping, so a broken disk fails
    // here as well.
    if (current == Fault::kBroken) {
        return SQLITE_IOERR_SHMMAP;
    }
    return Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Inner(file)->pMethods->xShmBarrier(Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Inner(file)->pMethods->xFetch(Inner(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Inner(file)->pMethods->xUnfetch(Inner(file), offset, page);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // The real file starts right after ours. With 8-byte pointers File takes 16 bytes, so the real
    // one begins at byte 16 of the block.
    ours->inner = reinterpret_cast<sqlite3_file*>(ours + 1);
    // The real file system gets its own pointer, not the wrapper's that SQLite passed in.
    const int code = real->xOpen(real, name, ours->inner, flags, outFlags);
    // SQLite calls xClose only when pMethods is set, so leave it unset on failure.
    ours->base.pMethods = code == SQLITE_OK && ours->inner->pMethods != nullptr ? &methods : nullptr;
    return code;
}
} // namespace

void Install() {
    // A second run would find the wrapper as the default and store it as the real one, and Open
    // would then call itself without end.
    if (real != nullptr) {
        return;
    }
    real = sqlite3_vfs_find(nullptr);
    // Copying keeps the entries not replaced below, such as deleting and checking for files, so
    // those go straight to the real implementation.
    faulty = *real;
    faulty.zName = "faulty";
    // SQLite allocates this many bytes for each file, so it must cover our part and the real one
    // behind it.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    faulty.xOpen = Open;
    methods = sqlite3_io_methods{};
    // SQLite uses the shared-memory entries only from version 2 and the fetch entries only from
    // version 3.
    methods.iVersion = 3;
    methods.xClose = Close;
    methods.xRead = Read;
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    methods.xFileSize = FileSize;
    methods.xLock = Lock;
    methods.xUnlock = Unlock;
    methods.xCheckReservedLock = CheckReservedLock;
    methods.xFileControl = FileControl;
    methods.xSectorSize = SectorSize;
    methods.xDeviceCharacteristics = DeviceCharacteristics;
    methods.xShmMap = ShmMap;
    methods.xShmLock = ShmLock;
    methods.xShmBarrier = ShmBarrier;
    methods.xShmUnmap = ShmUnmap;
    methods.xFetch = Fetch;
    methods.xUnfetch = Unfetch;
    // The 1 makes this the default. SQLite keeps the pointer and does not copy the struct, which
    // is why it has static storage.
    sqlite3_vfs_register(&faulty, 1);
}

void Set(Fault fault) {
    current = fault;
}
} // namespace faulty_disk
