// What a test finds on disk: a file's bytes and its permission bits.
#pragma once

#include <sys/types.h>

#include <string>

// The whole file, byte for byte; empty when it cannot be read.
std::string ReadAll(const std::string& path);
// The permission bits of a file or folder.
mode_t ModeOf(const std::string& path);
