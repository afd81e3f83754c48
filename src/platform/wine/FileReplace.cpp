/*
 * Replaces a file's content by writing a temporary in the same folder, flushing it and renaming it
 * over the target, so readers meet either the old content or the new. The target is first resolved
 * through a link, probed for write access and looked up among the files other processes hold; only
 * then is a temporary made. The work runs in one go, or as a staging step whose returned path is
 * later handed to the commit step. Failures before writing raise FileCreateError, later ones
 * FileError. The readers at the end load a regular file whole.
 */
#include "platform/wine/FileReplace.h"

#include "platform/Platform.h"
#include "platform/wine/Processes.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::wine {
namespace fs = std::filesystem;

namespace {

// Copied into a string at once, because strerror may reuse its buffer on the next call.
std::string reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void cannotCreate(const std::string& shownName, const std::string& why) {
    throw FileCreateError("Cannot create file \"" + shownName + "\". " + why);
}

// Owns one descriptor and closes it on scope exit, so the throwing paths below leak nothing. A
// negative value means none is held, which lets a failed open be wrapped first and tested
// afterwards.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // The source is left at -1, so just one of the two objects closes the descriptor.
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.release()) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor to the caller, who must close it; the destructor then does nothing.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Repeats until the whole span is written, since write may take only part: of 10 bytes with 6
// taken, subspan leaves the last 4 for the next turn. An interrupted call is retried.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, otherwise a descriptor that accepts nothing would keep the
        // loop running forever.
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// The target itself, a symbolic link followed.
fs::path resolved(const fs::path& requested) {
    // The error_code overloads keep this from throwing. For a dangling link canonical fails and
    // the link's own path is returned.
    std::error_code error;
    if (fs::is_symlink(requested, error)) {
        const fs::path target = fs::canonical(requested, error);
        if (!error)
            return target;
    }
    return requested;
}

// Learns whether the target may be replaced: it is no folder, may be opened for writing (without
// truncating) and is held by no other process. Whether it exists, and its mode when it does.
std::optional<mode_t> probeOpen(const fs::path& target, const std::string& shownName) {
    // A failed stat counts as no target. If the folder itself is the trouble, creating the
    // temporary there reports it.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0)
        return std::nullopt;
    if (S_ISDIR(existing.st_mode))
        cannotCreate(shownName, reason(EISDIR));
    // A rename needs rights on the folder only, so without this open a read-only file would be
    // replaced despite its mode.
    FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (probe.get() < 0)
        cannotCreate(shownName, reason(errno));
    // Keeps the permission, set-id and sticky bits and drops the file type, giving a value that
    // open and fchmod accept.
    return existing.st_mode & 07777;
}

[[noreturn]] void inUse(const std::string& shownName) {
    cannotCreate(shownName, "The file is in use by another process.");
}

std::optional<mode_t> probeTarget(const fs::path& target, const std::string& shownName) {
    // The probe's own descriptor is closed again before other processes are looked at. A target
    // that does not exist cannot be held, so the lookup is skipped for it.
    const std::optional<mode_t> mode = probeOpen(target, shownName);
    if (mode && fileHeldByAnotherProcess(target))
        inUse(shownName);
    return mode;
}

// A number as std::to_string writes it: digits, no leading zero.
bool plainNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           (text[0] != '0' || text.size() == 1);
}

// The process that made `entry` as a temporary for the file `name` (".<name>.quellix-<pid>-<n>"), or 0
// when the entry is no such temporary.
pid_t temporaryOwner(std::string_view entry, std::string_view name) {
    // With the name "a.txt", ".a.txt.quellix-812-3" leaves "812-3" after the mark and gives 812. A
    // staged file leaves "staged-812-3", whose part before the first dash is no number, so it
    // gives 0 and survives the sweep.
    constexpr std::string_view mark = ".quellix-";
    if (entry.size() <= 1 + name.size() + mark.size() || entry[0] != '.' ||
        entry.substr(1, name.size()) != name || entry.substr(1 + name.size(), mark.size()) != mark)
        return 0;
    const std::string_view rest = entry.substr(1 + name.size() + mark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !plainNumber(rest.substr(0, dash)) ||
        !plainNumber(rest.substr(dash + 1)))
        return 0;
    // A digit run too large for pid_t makes from_chars fail, and the entry is then treated as no
    // temporary.
    pid_t pid = 0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + dash, pid);
    return parsed.ec == std::errc() ? pid : 0;
}

// Removes what a run killed while writing the target left beside it: temporaries of that name whose
// process is gone. A live process's temporary may be about to be renamed over the target.
void removeStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const std::string name = target.filename().string();
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t owner = temporaryOwner(entry->d_name, name);
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone proves
        // it gone; EPERM means it lives under another user, so its file stays. The test for a
        // positive owner matters because kill with 0 addresses the caller's whole process group.
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
            (void)::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// A new file beside the target, to be renamed over it.
std::pair<FileDescriptor, fs::path> createTemporary(const fs::path& target, mode_t mode,
                                                    const std::string& shownName,
                                                    std::string_view kind = "") {
    // Shared by all calls in the process, so two threads replacing the same target get different
    // names.
    static std::atomic<unsigned> counter{0};
    // The temporary must share the target's folder, because rename cannot cross file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temporary = folder / ("." + target.filename().string() + ".quellix-" + std::string(kind) +
                                       std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // O_EXCL refuses a name already taken, so a file left by an earlier process with the same
        // pid is never overwritten; the loop moves on to the next number.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return {FileDescriptor(fd), std::move(temporary)};
        // Another name would not help against these errors, so they are reported at once.
        if (errno != EEXIST)
            cannotCreate(shownName, reason(errno));
    }
    cannotCreate(shownName, reason(EEXIST));
}

} // namespace

void checkReplaceable(const fs::path& requested, const std::string& shownName) {
    checkReplaceable({{requested, shownName}});
}

void checkReplaceable(const std::vector<std::pair<fs::path, std::string>>& files) {
    // Both vectors grow together, so the index firstHeldByAnotherProcess returns for a path also
    // finds its shown name. The names are pointers into `files`, which outlives them.
    std::vector<fs::path> existing;
    std::vector<const std::string*> existingNames;
    for (const auto& [requested, shownName] : files) {
        const fs::path target = resolved(requested);
        if (probeOpen(target, shownName)) {
            existing.push_back(target);
            existingNames.push_back(&shownName);
        }
        removeStaleTemporaries(target);
        // Creating and removing an empty file proves that the folder accepts one, which the probe
        // of the target cannot show. Its descriptor closes at the end of each turn.
        auto [out, temporary] = createTemporary(target, 0600, shownName);
        ::unlink(temporary.c_str());
    }
    // One look at every process for all of them: a run checks its files together.
    if (const auto held = firstHeldByAnotherProcess(existing))
        inUse(*existingNames[*held]);
}

void replaceFile(const fs::path& requested, std::span<const std::uint8_t> bytes,
                 const std::string& shownName) {
    // Resolved once and used for every later step, so the temporary lies beside the real file and
    // the link survives the rename.
    const fs::path target = resolved(requested);
    const std::optional<mode_t> existingMode = probeTarget(target, shownName);
    removeStaleTemporaries(target);
    // A new file asks for 0666 and lets the umask narrow it, as ordinary file creation does.
    auto [out, temporary] = createTemporary(target, existingMode.value_or(0666), shownName);
    if (existingMode)
        (void)::fchmod(out.get(), *existingMode); // the umask may have narrowed it

    // The data must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    const bool written = writeAll(out.get(), bytes) && ::fsync(out.get()) == 0;
    const int writeError = errno;
    // Closed by hand because the destructor would drop a late write error. release comes first so
    // the descriptor is not closed twice.
    if (!written || ::close(out.release()) != 0) {
        ::unlink(temporary.c_str());
        throw FileError("Cannot write file \"" + shownName + "\". " + reason(written ? errno : writeError));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        throw FileError("Cannot write file \"" + shownName + "\". " + reason(renameError));
    }
    // The folder is not flushed: after a power cut the rename may be lost, which leaves the old file whole.
}

fs::path stageReplacement(const fs::path& requested, std::span<const std::uint8_t> bytes,
                          const std::string& shownName, bool makeFolder) {
    const fs::path target = resolved(requested);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // This has to precede the temporary, which cannot be created in a folder that does not exist.
    if (makeFolder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            cannotCreate(shownName, error.message() + ".");
    }
    const std::optional<mode_t> existingMode = probeTarget(target, shownName);
    // The "staged-" kind keeps the file out of removeStaleTemporaries, so it can outlive this
    // process until it is committed.
    auto [out, temporary] = createTemporary(target, existingMode.value_or(0666), shownName, "staged-");
    if (existingMode)
        (void)::fchmod(out.get(), *existingMode);
    const bool written = writeAll(out.get(), bytes) && ::fsync(out.get()) == 0;
    const int writeError = errno;
    if (!written || ::close(out.release()) != 0) {
        // Picked before unlink runs, which may set errno itself.
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        throw FileError("Cannot write file \"" + shownName + "\". " + reason(error));
    }
    // The new name must last too: the journal that names it is only written once its folder is flushed.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failed folder flush is an error here, unlike in commitReplacement: the caller is about to
    // rely on the name, and the target is still untouched.
    if (directory.get() < 0 || ::fsync(directory.get()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw FileError("Cannot write file \"" + shownName + "\". " + reason(error));
    }
    // The caller owns the file from here on and passes this path to commitReplacement.
    return temporary;
}

void commitReplacement(const fs::path& temporary, const fs::path& requested, const std::string& shownName) {
    const fs::path target = resolved(requested);
    // A failed rename leaves the staged file in place.
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        throw FileError("Cannot write file \"" + shownName + "\". " + reason(errno));
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename has already taken effect, so a failed flush is ignored and not reported as a
    // failed write.
    if (directory.get() >= 0)
        (void)::fsync(directory.get());
}

namespace {

template <typename Bytes> Bytes readWhole(const fs::path& file, const std::string& shownName) {
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileError("Cannot open file \"" + shownName + "\". " + reason(in.get() < 0 ? errno : EISDIR));
    // The size is only a first guess. If fstat says 10 and the file holds 14, one read fills the
    // 10 in place and the next brings 4 through the side buffer, so `done` ends at 14.
    Bytes bytes(static_cast<size_t>(info.st_size), 0);
    size_t done = 0;
    char more[65536];
    while (true) {
        // Past the size fstat gave, read on into a side buffer in case the file grew.
        const bool inPlace = done < bytes.size();
        const ssize_t got =
            inPlace ? ::read(in.get(), reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done)
                    : ::read(in.get(), more, sizeof more);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError("Cannot read file \"" + shownName + "\". " + reason(errno));
        if (got == 0)
            break;
        // The buffer is full at this point, so appending keeps its size equal to `done`.
        if (!inPlace)
            bytes.insert(bytes.end(), more, more + got);
        done += static_cast<size_t>(got);
    }
    // Cuts the unused zero bytes off when the file shrank after fstat.
    bytes.resize(done);
    return bytes;
}

} // namespace

std::vector<std::uint8_t> readWholeFile(const fs::path& file, const std::string& shownName) {
    return readWhole<std::vector<std::uint8_t>>(file, shownName);
}

std::string readWholeText(const fs::path& file, const std::string& shownName) {
    return readWhole<std::string>(file, shownName);
}

} // namespace platform::wine
