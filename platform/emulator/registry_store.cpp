#include "platform/emulator/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/emulator/registry_file.h"

namespace {

constexpr const char* kFileName = "/registry.reg";
constexpr const char* kLockName = "/registry.lock";
// The client's registry takes a few hundred bytes: a file of more than a megabyte is not its registry, and is not read.
constexpr off_t kMaxFileSize = off_t{1} << 20;

// $XDG_CONFIG_HOME/orvel-client, or ~/.config/orvel-client when that is not set to an absolute path.
std::optional<std::string> Folder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/orvel-client";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/orvel-client";
    return std::nullopt;
}

// Creates the folder and any missing parents, private to the user as the XDG base directories are.
bool MakeFolders(const std::string& folder)
{
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

struct Snapshot {
    core::RegistryTree tree;
    bool unreadable = false;  // a file is there, but not one the client can take in
};

std::optional<std::string> ReadAll(int fd)
{
    struct stat info;
    if (fstat(fd, &info) != 0 || info.st_size > kMaxFileSize) return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) return text;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) text.append(buffer, static_cast<size_t>(got));
        if (text.size() > static_cast<size_t>(kMaxFileSize)) return std::nullopt;
    }
}

Snapshot Load(const std::string& file)
{
    Snapshot snapshot;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        snapshot.unreadable = errno != ENOENT;
        return snapshot;
    }
    const auto text = ReadAll(fd);
    close(fd);
    auto tree = text ? core::ParseRegistryFile(*text) : std::nullopt;
    if (tree)
        snapshot.tree = std::move(*tree);
    else
        snapshot.unreadable = true;
    return snapshot;
}

// The exclusive lock on a file beside the registry that every copy of the client takes before it writes; the
// system releases it when the holder ends, however it ends.
class WriteLock {
public:
    explicit WriteLock(const std::string& folder)
        : fd_(open((folder + kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                close(fd_);
                fd_ = -1;
            }
        }
    }
    ~WriteLock()
    {
        if (fd_ >= 0) close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

// Gives an unreadable file a second name of its own, so that replacing it loses nothing a person may want back.
// An earlier kept file is never overwritten.
bool KeepAside(const std::string& file)
{
    const std::string base = file + ".unreadable-" + std::to_string(std::time(nullptr));
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        if (link(file.c_str(), name.c_str()) == 0) return true;
        if (errno == ENOENT) return true;  // gone meanwhile: nothing left to keep
        if (errno != EEXIST) return false;
    }
    return false;
}

bool WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno != EINTR) return false;
        if (put > 0) done += static_cast<size_t>(put);
    }
    return true;
}

bool SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

// Writes the whole text beside the file, flushes it to the disk and renames it over the file, so that readers
// and a crash at any moment see either the old file or the new one. Only the lock holder writes, so the
// temporary name is fixed and a killed writer's leftover is simply replaced.
bool Replace(const std::string& folder, const std::string& text)
{
    const std::string file = folder + kFileName;
    const std::string temporary = file + ".new";
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(folder);
}

}  // namespace

core::RegistryTree ReadRegistry()
{
    const auto folder = Folder();
    return folder ? Load(*folder + kFileName).tree : core::RegistryTree();
}

LONG UpdateRegistry(const std::function<LONG(core::RegistryTree&)>& change)
{
    const auto folder = Folder();
    if (!folder || !MakeFolders(*folder)) return ERROR_WRITE_FAULT;
    const WriteLock lock(*folder);
    if (!lock.Held()) return ERROR_WRITE_FAULT;
    const std::string file = *folder + kFileName;
    Snapshot snapshot = Load(file);
    const std::string before = core::FormatRegistryFile(snapshot.tree);
    const LONG result = change(snapshot.tree);
    const std::string after = core::FormatRegistryFile(snapshot.tree);
    if (result != ERROR_SUCCESS || after == before) return result;
    // A file that could not be read back would be set aside at the next read, and every setting with it.
    if (after.size() > static_cast<size_t>(kMaxFileSize) || !core::ParseRegistryFile(after)) return ERROR_WRITE_FAULT;
    if (snapshot.unreadable && !KeepAside(file)) return ERROR_WRITE_FAULT;
    return Replace(*folder, after) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
