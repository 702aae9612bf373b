/*
 * Creates the folder, then checks it the same way whether new or old.
 */
#include "platform/linux/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool MakePrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info;
    // lstat looks at a symbolic link itself, so one is refused.
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) return false;
    return (info.st_mode & 07777) == 0700 || chmod(path.c_str(), 0700) == 0;
}
