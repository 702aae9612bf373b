/*
 * Reads a file's bytes through a binary stream and its mode through stat.
 */
#include "tests/support/file_contents.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type bits: a regular file's 0100644 gives 0644.
    return info.st_mode & 07777;
}
