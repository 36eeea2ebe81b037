/*
 * Keeps the game's folder paths in one process-wide record and reads and writes whole files
 * through POSIX calls. The folder setters change that record and the getters hand out references
 * into it, so a later setter call changes what a held reference shows. The read and write helpers
 * take full paths and do not consult the record. They report failure through an empty optional or
 * false instead of throwing on a failed system call, and the writers also log the reason.
 */
#include "platform/Files.h"

#include "platform/BuildInfo.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {
// Marks the temporary files of atomic writes (followed by a unique suffix).
constexpr const char* kTemporaryMark = ".tmp-";

// The content and shipped paths start from the build settings. An empty privateFolder means not
// chosen yet, and privateReady means that creating it has already been tried.
struct Folders {
    std::filesystem::path sourceContent = BuildInfo::SourceContentFolder();
    std::filesystem::path buildContent = BuildInfo::BuildContentFolder();
    std::filesystem::path shipped = std::filesystem::path(BuildInfo::BuildContentFolder()) / "shipped";
    std::filesystem::path privateFolder;
    bool privateReady = false;
};

Folders& State() {
    static Folders folders;
    return folders;
}

// write may take only part of the bytes, so the loop drops what was accepted and offers the rest:
// if 6 of 10 go through, the next call gets 4. A signal that interrupts the call is no failure,
// and the same bytes are offered again.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
} // namespace

namespace Files {
// The shipped folder does not follow this change; it has its own setter.
void SetContentFolders(std::filesystem::path sourceContent, std::filesystem::path buildContent) {
    State().sourceContent = std::move(sourceContent);
    State().buildContent = std::move(buildContent);
}
const std::filesystem::path& SourceContentFolder() {
    return State().sourceContent;
}
const std::filesystem::path& BuildContentFolder() {
    return State().buildContent;
}

void SetShippedFolder(std::filesystem::path folder) {
    State().shipped = std::move(folder);
}
const std::filesystem::path& ShippedFolder() {
    return State().shipped;
}

std::filesystem::path DefaultPrivateFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts. A relative value such as "data" would depend on the working
    // directory, so it falls through to HOME.
    if (xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "wordgame";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "wordgame";
    }
    return std::filesystem::temp_directory_path() / "wordgame";
}

void SetPrivateFolder(std::filesystem::path folder) {
    State().privateFolder = std::move(folder);
    // The new folder has not been created yet, so the next PrivateFolder call must try again.
    State().privateReady = false;
}

const std::filesystem::path& PrivateFolder() {
    Folders& folders = State();
    if (folders.privateFolder.empty()) {
        folders.privateFolder = DefaultPrivateFolder();
    }
    if (!folders.privateReady) {
        std::error_code error;
        std::filesystem::create_directories(folders.privateFolder, error);
        if (error) {
            Log::Line("Files", "cannot create " + folders.privateFolder.string() + ": " + error.message());
        }
        // Set after a failure too: the error is logged once per chosen folder, and later calls
        // return the path without another attempt.
        folders.privateReady = true;
    }
    return folders.privateFolder;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    // One read into a buffer of the file's size: no stream, no copy, no growing
    // (a dictionary of several megabytes is read this way at the first Play).
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    // Opening a directory for reading succeeds on Linux, so it has to be turned away here.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Pipes and devices report no useful size, so they start with an empty buffer and are read
    // entirely through the small one below.
    std::string text(S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0, '\0');
    std::size_t filled = 0;
    char more[4096];
    while (true) {
        // Past the expected size (not a plain file, or it grew) the rest comes in pieces.
        const bool full = filled == text.size();
        // A full buffer does not prove the end of the file; only a read of 0 does. A 10-byte file
        // is filled by the first read, and the second goes into the spare buffer and returns 0. If
        // the file has grown, the extra bytes are appended and the buffer counts as full again.
        const ssize_t got =
            full ? ::read(fd, more, sizeof more) : ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        if (full) {
            text.append(more, static_cast<std::size_t>(got));
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // A file that shrank after its size was taken leaves unused zero bytes at the end, which are
    // cut here.
    text.resize(filled);
    return text;
}

std::optional<Head> ReadHead(const std::filesystem::path& file, std::size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    Head head;
    head.fileSize = static_cast<std::uint64_t>(info.st_size);
    // The smaller of the two sizes is taken in 64 bits, so a huge file cannot wrap before the
    // limit applies: 5 GB with a limit of 100 gives 100.
    head.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(head.fileSize, maxBytes)));
    std::size_t filled = 0;
    while (filled < head.bytes.size()) {
        const ssize_t got = ::read(fd, head.bytes.data() + filled, head.bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // An early end or a read error keeps what has arrived, so the head can be shorter than
        // asked for while fileSize still holds the size reported at opening.
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    head.bytes.resize(filled);
    return head;
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes, Sync sync) {
    // A name of its own beside the target: two writers, or a leftover of a
    // killed one, never share a temporary file.
    std::string pattern = file.string() + kTemporaryMark + "XXXXXX";
    // mkostemp replaces the six X characters in place, so pattern holds the real name only after
    // this call. It creates the file for the owner alone, hence the change of mode that follows.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Line("Files", "cannot write beside " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    const std::filesystem::path temporary = pattern;
    ::fchmod(fd, 0644);
    // The data must reach the disk before the rename; otherwise a system crash could leave the
    // final name on incomplete contents.
    const bool written = WriteAll(fd, bytes) && (sync == Sync::Written || ::fsync(fd) == 0);
    // close may overwrite errno, so the reason for a failed write is kept first.
    const int savedErrno = errno;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Line("Files", "cannot write " + file.string() + ": " + std::strerror(written ? errno : savedErrno));
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    if (sync == Sync::Written) {
        return true;
    }
    // Make the rename itself durable.
    const int dir =
        ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Run this while no atomic write is under way in the folder, because a temporary file in use
// carries the same mark. Subfolders are not entered, and a folder that cannot be opened gives 0.
std::size_t RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(kTemporaryMark) == std::string::npos) {
            continue;
        }
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && std::filesystem::remove(entry.path(), ignored)) {
            Log::Line("Files", "removed the leftover " + entry.path().string());
            ++removed;
        }
    }
    return removed;
}

bool AppendLine(const std::filesystem::path& file, std::string_view line, Sync sync) {
    // Opened for reading as well, since the last byte is inspected before the append.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Line("Files", "cannot append to " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    std::string withNewline;
    // A file whose last line has no line end (written by hand, or cut short)
    // must not glue the new line onto it.
    struct stat status {};
    // Starting from a newline means that an empty file or a failed read adds no extra line end. A
    // file ending in "b" that receives "c" gets a newline, "c" and a newline.
    char last = '\n';
    if (::fstat(fd, &status) == 0 && status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) == 1 &&
        last != '\n') {
        withNewline.push_back('\n');
    }
    withNewline.append(line);
    withNewline.push_back('\n');
    // One write call: with O_APPEND the line lands whole at the end.
    const bool ok = WriteAll(fd, withNewline) && (sync == Sync::Written || ::fdatasync(fd) == 0);
    ::close(fd);
    if (!ok) {
        Log::Line("Files", "cannot append to " + file.string());
    }
    return ok;
}
} // namespace Files
