// Files that appear whole or not at all: written to a temporary file in the target's folder, flushed to disk,
// then renamed to the target, so that a write cut short by a full disk or a killed process never leaves a partial
// file at the target's path.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

class AtomicFile {
public:
    // Opens a new temporary file beside the target; IsOpen tells whether it could.
    explicit AtomicFile(std::string target);
    // Removes the temporary file unless it became the target.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const void* data, std::size_t size);
    // Gives the file its mode, flushes it and moves it to the target. Without replace it fails, and the target
    // stays as it is, when something is at the target already.
    bool Commit(mode_t mode, bool replace);

private:
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
};

// Replaces the file at path by one holding data, whole or not at all.
bool WriteFileAtomically(const std::string& path, std::string_view data, mode_t mode);
