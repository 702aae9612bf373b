// Files and folders by path, on POSIX calls.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/linux/atomic_file.h"
#include "platform/linux/utf.h"
#include "platform/ours/file_paths.h"

namespace {

// Folders the client makes are read by the desktop and the menu, so others may look into them.
constexpr mode_t kFolderMode = 0755;

// Closes the descriptor when it goes.
class FileDescriptor {
public:
    // Takes over the descriptor. The -1 of a failed open is accepted too: get() then shows the
    // failure and the destructor closes nothing.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads until read() reports 0 bytes, the end of the file. A signal arriving before any data
// (EINTR) only repeats the read; any other error gives false, and CopyFileW then never reaches
// Commit.
bool CopyContents(int from, AtomicFile& to)
{
    std::array<char, 256 * 1024> buffer;
    for (;;) {
        const ssize_t count = read(from, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        if (!to.Write(buffer.data(), static_cast<std::size_t>(count))) return false;
    }
}

}  // namespace

const WCHAR PATH_SEPARATOR = TEXT('/');
const WCHAR EXECUTABLE_EXTENSION[] = TEXT("");

DWORD GetFileAttributesW(LPCWSTR path)
{
    struct stat info;
    // stat follows symbolic links: a link to a folder counts as a folder, and a link to nothing is
    // reported as missing.
    if (!path || stat(ToUtf8(path).c_str(), &info) != 0) return INVALID_FILE_ATTRIBUTES;
    return S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES)
{
    // Makes one level only: a missing parent or an existing entry of that name gives FALSE. The
    // process's umask may still take bits away from the mode.
    return path && mkdir(ToUtf8(path).c_str(), kFolderMode) == 0;
}

BOOL RemoveDirectoryW(LPCWSTR path) { return path && rmdir(ToUtf8(path).c_str()) == 0; }

BOOL DeleteFileW(LPCWSTR path) { return path && unlink(ToUtf8(path).c_str()) == 0; }

BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags)
{
    if (!existing || !target) return FALSE;
    const std::string from = ToUtf8(existing);
    const std::string to = ToUtf8(target);
    if (flags & MOVEFILE_REPLACE_EXISTING) return rename(from.c_str(), to.c_str()) == 0;
    // The kernel tests for an existing target and renames in one step, so nothing can appear there
    // between a check and the move.
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists)
{
    if (!existing || !target) return FALSE;
    const std::string to = ToUtf8(target);
    struct stat info;
    // lstat looks at the entry itself, so even a link to nothing counts as an existing target.
    if (failIfExists && lstat(to.c_str(), &info) == 0) return FALSE;
    FileDescriptor from(open(ToUtf8(existing).c_str(), O_RDONLY | O_CLOEXEC));
    // This refills info with the source's details, whose permissions Commit gets below; folders
    // and devices are refused.
    if (from.get() < 0 || fstat(from.get(), &info) != 0 || !S_ISREG(info.st_mode)) return FALSE;
    AtomicFile copy(to);
    return copy.IsOpen() && CopyContents(from.get(), copy) && copy.Commit(info.st_mode & 0777, !failIfExists);
}
