// The document mode the system's browser control shows pages in for this executable.
#pragma once

// Asks for the newest standards mode for this executable's file name: left alone, the control shows every page
// in its oldest document mode. For the current user alone, so no administrator rights are needed.
void SetNewestDocumentMode();
// Takes that request back; TRUE when no value of this executable's is left.
bool RemoveDocumentModeSetting();
