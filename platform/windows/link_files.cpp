// Shell links on Windows: the shell's own .lnk files.
#include "platform/ours/link_files.h"

const WCHAR LINK_EXTENSION[] = TEXT("lnk");

// The shell reads a link's icon from its target, so saving a link puts nothing beside it.
BOOL RemoveLinkTargetIcon(LPCWSTR) { return TRUE; }
