// Paths on Windows.
#include "platform/ours/file_paths.h"

const WCHAR PATH_SEPARATOR = TEXT('\\');
const WCHAR EXECUTABLE_EXTENSION[] = TEXT(".exe");
