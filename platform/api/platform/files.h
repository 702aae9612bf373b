// Files and folders by path.
#pragma once

#include "platform/types.h"

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// INVALID_FILE_ATTRIBUTES when nothing is at the path; FILE_ATTRIBUTE_DIRECTORY set for a folder.
DWORD GetFileAttributesW(LPCWSTR path);
// Creates one folder level; fails when it exists or its parent does not.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
// Removes an empty folder.
BOOL RemoveDirectoryW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;

// Renames a file within its file system; with MOVEFILE_REPLACE_EXISTING a file at the target is replaced in the same
// step, so the target is always either the old file or the new one.
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags);
// Copies a file with its contents and its run permission. The target appears whole or not at all.
BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists);
