#include "platform/linux/atomic_file.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

std::string FolderOf(const std::string& path)
{
    g_autofree gchar* folder = g_path_get_dirname(path.c_str());
    return folder;
}

// Moves the file to the target unless something is there already, in one step that no other writer can slip into.
bool MoveWithoutReplacing(const char* from, const char* to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    // Some file systems cannot rename that way; a hard link fails just as atomically when the target exists.
    if (errno != EINVAL) return false;
    if (link(from, to) != 0) return false;
    unlink(from);
    return true;
}

// Makes the rename itself last across a crash. A failure here leaves the file complete, so it is not reported.
void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target))
{
    std::string pattern = FolderOf(target_) + "/.orvel-XXXXXX";
    fd_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ >= 0) temporary_ = pattern;
}

AtomicFile::~AtomicFile()
{
    if (fd_ >= 0) close(fd_);
    if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool AtomicFile::Write(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFile::Commit(mode_t mode, bool replace)
{
    if (fd_ < 0 || fchmod(fd_, mode) != 0 || fsync(fd_) != 0) return false;
    const int closed = close(std::exchange(fd_, -1));
    if (closed != 0) return false;
    const bool moved = replace ? rename(temporary_.c_str(), target_.c_str()) == 0
                               : MoveWithoutReplacing(temporary_.c_str(), target_.c_str());
    if (!moved) return false;
    temporary_.clear();
    SyncFolder(FolderOf(target_));
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view data, mode_t mode)
{
    AtomicFile file(path);
    return file.IsOpen() && file.Write(data.data(), data.size()) && file.Commit(mode, true);
}
