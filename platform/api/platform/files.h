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
// Copies a file with its contents and its run permission. The target appears whole or not at all.
BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists);
