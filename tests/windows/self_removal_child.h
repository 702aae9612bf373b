// The process the self-removal test watches: a copy of the test executable that arranges its own removal.
#pragma once

// The switch that makes the test executable that process: it arranges its own removal, creates the file named by
// the next argument, and ends once the file named by the one after exists.
inline constexpr wchar_t kRemoveSelfThenWait[] = L"--remove-self-then-wait";

// Runs that process; its exit code.
int RemoveSelfThenWait(const wchar_t* ready, const wchar_t* end);
